#include "forms/sending_window.h"

#include "copy/copy_check.h"
#include "forms/copy_check_view.h"
#include "forms/fist_table.h"
#include "forms/keyboard_key.h"
#include "forms/keyer_speed.h"
#include "forms/midi_input_box.h"
#include "forms/sending_keys.h"
#include "forms/window_keys.h"
#include "keying/keying_service.h"
#include "loading/encoder_text.h"
#include "sending/keyed_timeline.h"
#include "sending/midi_keys.h"
#include "session/playback_session.h"
#include "limits/limits.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <cmath>

using tonewick::sending::KeyerMode;
using tonewick::sending::KeyInput;

namespace {

namespace limits = tonewick::settings::limits;

tonewick::progress::FistMeasures measuresOf(const tonewick::sending::FistReport& report) {
    return {report.wpm,
            report.dahRatio,
            report.weight,
            report.elementGaps.mean,
            report.characterGaps.mean,
            report.wordGaps.mean,
            report.dits.variation,
            report.dahs.variation,
            report.elementGaps.variation,
            report.characterGaps.variation,
            report.wordGaps.variation,
            report.score};
}

QString midiHelp() {
    using namespace tonewick::sending;
    //: The MIDI notes a key adapter sends, from the adapters' one table.
    return SendingWindow::tr("MIDI key adapter: note %1 keys the tone itself; notes %2 and %3 "
                             "(or %4 and %5) are the dit and dah paddles; Note On and Note "
                             "Off on any channel.")
        .arg(kStraightKeyNote)
        .arg(kDitNotes[0])
        .arg(kDahNotes[0])
        .arg(kDitNotes[1])
        .arg(kDahNotes[1]);
}

} // namespace

SendingWindow::SendingWindow(tonewick::session::PlaybackSession& session,
                             tonewick::keying::KeyingService& keying,
                             std::function<std::string()> drawGroups, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), keying_(keying),
      drawGroups_(std::move(drawGroups)) {
    build();
    connectKeying();
}

SendingWindow::~SendingWindow() = default;

void SendingWindow::build() {
    ui.setupUi(this);
    ui.speedBox->setRange(limits::keyerWpm.low, limits::keyerWpm.high);
    speed_ = new tonewick::forms::KeyerSpeedFollower(*ui.speedBox, session_);
    // The keys act wherever the focus is in the window but in the text box.
    key_ = new tonewick::forms::KeyboardKey(
        *this, keying_, [this] { return mode(); },
        [this](const QWidget& widget) { return &widget != ui.textEdit; });
    ui.midiHelpLabel->setText(midiHelp());
    ui.midiBox->addItem(tr("None"), QString());
    ui.fistTable->hide();
    ui.timelineScroll->hide();
    connect(ui.newGroupsButton, &QPushButton::clicked, this,
            [this] { ui.textEdit->setText(tonewick::loading::fromEncoderText(drawGroups_())); });
    connect(ui.startButton, &QPushButton::clicked, this, &SendingWindow::startTry);
    connect(ui.checkButton, &QPushButton::clicked, this, &SendingWindow::checkTry);
    connect(ui.midiBox, &QComboBox::activated, this,
            [this] { keying_.setMidiInput(ui.midiBox->currentData().toString()); });
    tonewick::forms::closeOnEscape(*this, [this] {
        if (!running_) {
            return false;
        }
        stopTry();
        ui.startButton->setFocus();
        return true;
    });
}

void SendingWindow::connectKeying() {
    using tonewick::keying::KeyingService;
    connect(&keying_, &KeyingService::charactersSent, this, [this](const QString& fresh) {
        if (running_) {
            ui.decodedView->setText(ui.decodedView->text() + fresh);
        }
    });
    connect(&keying_, &KeyingService::midiInputsLooking, this,
            &SendingWindow::lookingForMidiInputs);
    connect(&keying_, &KeyingService::midiInputsFound, this, &SendingWindow::showMidiInputs);
}

KeyerMode SendingWindow::mode() const {
    return static_cast<KeyerMode>(ui.keyBox->currentIndex());
}

QString SendingWindow::decodedText() const {
    return ui.decodedView->text();
}

QString SendingWindow::midiInput() const {
    return keying_.midiInput();
}

void SendingWindow::setMidiInput(const QString& input) {
    keying_.setMidiInput(input);
}

void SendingWindow::startTry() {
    if (running_) {
        stopTry();
    }
    running_ = true;
    ui.decodedView->clear();
    ui.resultView->clear();
    keying_.startListening({mode(), double(ui.speedBox->value()), ui.reverseBox->isChecked()});
    key_->start();
    ui.checkButton->setEnabled(true);
    // The keys act wherever the focus is but in the text box.
    ui.checkButton->setFocus();
}

// The last character is read before the try counts as over.
void SendingWindow::stopTry() {
    if (!running_) {
        return;
    }
    keying_.stopListening();
    running_ = false;
    key_->stop();
    ui.checkButton->setEnabled(false);
}

// A try with nothing keyed is no check: nothing is kept, and the learner is told so.
void SendingWindow::checkTry() {
    if (!running_) {
        return;
    }
    stopTry();
    const tonewick::sending::MorseDecoder* decoder = keying_.decoder();
    if (decoder == nullptr || decoder->marks().empty()) {
        ui.resultView->setPlainText(tr("Nothing was keyed, so there is nothing to check."));
        ui.resultView->setFocus();
        return;
    }
    const std::string sent = tonewick::loading::toEncoderText(ui.textEdit->text());
    const tonewick::sending::FistReport report = keying_.fistReport();
    tonewick::progress::CheckRecord record;
    record.time = tonewick::progress::recordTime();
    record.drill = tonewick::progress::kSendingDrill;
    record.characterWpm = report.wpm;
    record.effectiveWpm = report.wpm;
    record.fist = measuresOf(report);
    QString checkText;
    QString checkHtml;
    if (!sent.empty()) {
        const tonewick::copy::CopyCheck check = tonewick::copy::checkCopy(sent, decoder->text());
        record.chars = check.marks;
        checkText = tonewick::forms::accuracyText(check) + QLatin1Char(' ') +
                    tonewick::forms::mistakesText(check, sent);
        checkHtml = tonewick::forms::copyCheckHtml(check, sent);
    }
    emit sendingChecked(record);
    showReport(report, checkText);
    ui.resultView->setHtml(checkHtml);
}

void SendingWindow::showReport(const tonewick::sending::FistReport& report,
                               const QString& checkText) {
    const double setWpm = ui.speedBox->value();
    ui.scoreLabel->setText(tr("Fist score %1 of 100").arg(report.score));
    tonewick::forms::showFistTable(*ui.fistTable, report, setWpm);
    ui.fistTable->show();
    ui.unevenLabel->setText(
        report.unevenCharacters.empty()
            ? QString()
            : tr("Least even: %1")
                  .arg(tonewick::loading::fromEncoderText(report.unevenCharacters)
                           .split(QString(), Qt::SkipEmptyParts)
                           .join(QStringLiteral(", "))));
    ui.timelineView->setTimeline(tonewick::sending::keyedTimeline(*keying_.decoder(), report));
    // As tall as the picture and its scroll bar: it scrolls along the time line only.
    ui.timelineScroll->setMinimumHeight(
        ui.timelineView->sizeHint().height() +
        ui.timelineScroll->horizontalScrollBar()->sizeHint().height() +
        2 * ui.timelineScroll->frameWidth());
    ui.timelineScroll->setVisible(report.measured());
    //: the fist report read out: %1 the score, %2 the table's rows, %3 the least even
    //: characters (or nothing)
    const QString fist =
        tr("%1. %2 %3")
            .arg(ui.scoreLabel->text(), tonewick::forms::fistTableText(report, setWpm),
                 ui.unevenLabel->text());
    ui.fistTable->setAccessibleDescription(fist);
    ui.resultView->setAccessibleDescription(checkText.isEmpty() ? fist : checkText + ' ' + fist);
    ui.timelineScroll->setAccessibleDescription(
        tr("Each mark and space keyed as a bar, the ideal timing beneath; the least even are "
           "red and flagged. %1")
            .arg(ui.unevenLabel->text()));
    ui.resultView->setFocus();
}

// Enter starts or checks from anywhere in the window, once: the text box hands the key on.
void SendingWindow::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        running_ ? checkTry() : startTry();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The sidetone must follow the key: while the window is shown, the sound output's queue
// stays short. The MIDI inputs are open while it is shown.
void SendingWindow::hideEvent(QHideEvent* event) {
    stopTry();
    keying_.useMidiInputs(false);
    session_.setInteractive(false);
    QWidget::hideEvent(event);
}

void SendingWindow::showEvent(QShowEvent* event) {
    session_.setInteractive(true);
    keying_.useMidiInputs(true);
    if (!running_) {
        speed_->refresh();
    }
    QWidget::showEvent(event);
}

void SendingWindow::lookingForMidiInputs() {
    ui.midiStatusLabel->setText(tonewick::forms::midiInputsLookingText());
}

void SendingWindow::showMidiInputs(const QList<tonewick::keying::MidiInputChoice>& sources,
                                   const QString& jackPort, const QString& error) {
    tonewick::forms::showMidiInputs(*ui.midiBox, sources, keying_.midiInput());
    ui.midiStatusLabel->setText(tonewick::forms::midiInputsStatus(jackPort, error));
}
