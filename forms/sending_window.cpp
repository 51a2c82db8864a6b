#include "forms/sending_window.h"

#include "copy/copy_check.h"
#include "forms/copy_check_view.h"
#include "forms/sending_keys.h"
#include "session/playback_session.h"

#include <QApplication>
#include <QKeyEvent>

using tonewick::sending::KeyerMode;
using tonewick::sending::KeyInput;

namespace {

// Often enough that a character shows within a blink of its gap ending.
constexpr int kPollMs = 20;

QString percent(double value) {
    return QString::number(100.0 * value, 'f', 0) + QStringLiteral(" %");
}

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

} // namespace

SendingWindow::SendingWindow(tonewick::session::PlaybackSession& session,
                             std::function<std::string()> drawGroups, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), drawGroups_(std::move(drawGroups)) {
    build();
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &SendingWindow::pollDecoder);
    connect(&session_, &tonewick::session::PlaybackSession::keyed, this, &SendingWindow::keyed);
}

SendingWindow::~SendingWindow() {
    qApp->removeEventFilter(this);
}

void SendingWindow::build() {
    ui.setupUi(this);
    ui.speedBox->setValue(static_cast<int>(session_.characterWpm() + 0.5));
    connect(ui.newGroupsButton, &QPushButton::clicked, this,
            [this] { ui.textEdit->setText(QString::fromStdString(drawGroups_())); });
    connect(ui.startButton, &QPushButton::clicked, this, &SendingWindow::startTry);
    connect(ui.checkButton, &QPushButton::clicked, this, &SendingWindow::checkTry);
    connect(ui.textEdit, &QLineEdit::returnPressed, this,
            [this] { running_ ? checkTry() : startTry(); });
    connect(ui.midiBox, &QComboBox::activated, this, [this] {
        savedMidiInput_ = ui.midiBox->currentData().toString();
        openMidiInputs();
    });
}

KeyerMode SendingWindow::mode() const {
    return static_cast<KeyerMode>(ui.keyBox->currentIndex());
}

QString SendingWindow::decodedText() const {
    return ui.decodedView->text();
}

QString SendingWindow::midiInput() const {
    return savedMidiInput_;
}

void SendingWindow::setMidiInput(const QString& input) {
    savedMidiInput_ = input;
}

void SendingWindow::startTry() {
    if (running_) {
        stopTry();
    }
    running_ = true;
    decoder_.emplace(ui.speedBox->value());
    ui.decodedView->clear();
    ui.resultView->clear();
    held_.clear();
    session_.startKeying({mode(), double(ui.speedBox->value()), ui.reverseBox->isChecked()});
    qApp->installEventFilter(this);
    poll_.start();
    ui.checkButton->setEnabled(true);
    // The keys act wherever the focus is but in the text box.
    ui.checkButton->setFocus();
}

void SendingWindow::stopTry() {
    if (!running_) {
        return;
    }
    running_ = false;
    held_.clear();
    session_.endKeying();
    qApp->removeEventFilter(this);
    poll_.stop();
    ui.checkButton->setEnabled(false);
}

void SendingWindow::checkTry() {
    if (!running_) {
        return;
    }
    stopTry();
    ui.decodedView->setText(ui.decodedView->text() + QString::fromStdString(decoder_->finish()));
    const std::string sent = ui.textEdit->text().toStdString();
    const std::string read = decoder_->text();
    const tonewick::sending::FistReport report = tonewick::sending::measureFist(*decoder_);
    tonewick::progress::CheckRecord record;
    record.time = tonewick::progress::recordTime();
    record.drill = tonewick::progress::kSendingDrill;
    record.characterWpm = report.wpm;
    record.effectiveWpm = report.wpm;
    record.fist = measuresOf(report);
    QString checkText;
    QString checkHtml;
    if (!sent.empty()) {
        const tonewick::copy::CopyCheck check = tonewick::copy::checkCopy(sent, read);
        record.chars = check.marks;
        checkText = tonewick::forms::accuracyText(check) + QLatin1Char(' ') +
                    tonewick::forms::mistakesText(check, sent);
        checkHtml = tonewick::forms::copyCheckHtml(check, sent);
    }
    emit sendingChecked(record);
    showReport(report, checkText);
    ui.resultView->setHtml(checkHtml + ui.resultView->toHtml());
}

void SendingWindow::showReport(const tonewick::sending::FistReport& report,
                               const QString& checkText) {
    const QString fist =
        tr("Fist score %1 of 100. Speed %2 WPM. Dah to dit %3 (ideal 3). Weight %4 (ideal "
           "50 %). Spaces between elements %5, characters %6, words %7 dits (ideal 1, 3, 7). "
           "Variation: dits %8, dahs %9, element spaces %10, character spaces %11. Least even: "
           "%12.")
            .arg(report.score)
            .arg(report.wpm, 0, 'f', 1)
            .arg(report.dahRatio, 0, 'f', 2)
            .arg(percent(report.weight))
            .arg(report.elementGaps.mean, 0, 'f', 1)
            .arg(report.characterGaps.mean, 0, 'f', 1)
            .arg(report.wordGaps.mean, 0, 'f', 1)
            .arg(percent(report.dits.variation), percent(report.dahs.variation),
                 percent(report.elementGaps.variation), percent(report.characterGaps.variation))
            .arg(report.unevenCharacters.empty() ? tr("none")
                                                 : QString::fromStdString(report.unevenCharacters));
    ui.resultView->setPlainText(fist);
    ui.resultView->setAccessibleDescription(checkText.isEmpty() ? fist : checkText + ' ' + fist);
    ui.resultView->setFocus();
}

void SendingWindow::keyed(bool down, qint64 timeNs) {
    if (!decoder_ || !running_) {
        return;
    }
    decoder_->add({down, tonewick::sending::Time(timeNs)});
    pollDecoder();
}

void SendingWindow::pollDecoder() {
    if (decoder_) {
        const std::string fresh = decoder_->poll(tonewick::sending::steadyNow());
        if (!fresh.empty()) {
            ui.decodedView->setText(ui.decodedView->text() + QString::fromStdString(fresh));
        }
    }
}

bool SendingWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if (!running_ || (!press && event->type() != QEvent::KeyRelease)) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this || widget == ui.textEdit) {
        return false;
    }
    return keyEvent(static_cast<QKeyEvent*>(event), press);
}

bool SendingWindow::keyEvent(QKeyEvent* event, bool pressed) {
    const auto input = tonewick::forms::keyboardKeyInput(*event, mode());
    if (!input) {
        return false;
    }
    if (!event->isAutoRepeat() &&
        (pressed ? held_.insert(*input).second : held_.erase(*input) > 0)) {
        session_.keyInput(*input, pressed, tonewick::sending::steadyNow());
    }
    return true;
}

void SendingWindow::releaseHeldKeys() {
    const auto now = tonewick::sending::steadyNow();
    for (const KeyInput input : held_) {
        session_.keyInput(input, false, now);
    }
    held_.clear();
}

void SendingWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && running_) {
        stopTry();
        ui.startButton->setFocus();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        running_ ? checkTry() : startTry();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SendingWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        releaseHeldKeys();
    }
    QWidget::changeEvent(event);
}

// The sidetone must follow the key: while the window is shown, the sound output's queue
// stays short.
void SendingWindow::hideEvent(QHideEvent* event) {
    stopTry();
    closeMidiInputs();
    session_.setInteractive(false);
    QWidget::hideEvent(event);
}

void SendingWindow::showEvent(QShowEvent* event) {
    session_.setInteractive(true);
    openMidiInputs();
    QWidget::showEvent(event);
}

// The window's own JACK port listens while the window is open; a chosen JACK source is
// connected to it, an ALSA port opened through RtMidi. Key actions go straight from the
// inputs' threads to the playback thread.
void SendingWindow::openMidiInputs() {
    closeMidiInputs();
    auto handler = [&session = session_](const tonewick::sending::KeyAction& action,
                                         tonewick::sending::Time time) {
        session.keyInput(action.input, action.pressed, time);
    };
    ui.midiBox->clear();
    ui.midiBox->addItem(tr("None"), QString());
    for (const auto& source : tonewick::sending::listKeySources()) {
        const QString id = QString::fromStdString(source.api + "|" + source.port);
        ui.midiBox->addItem(QString::fromStdString(source.port + " (" + source.api + ")"), id);
    }
    ui.midiBox->setCurrentIndex(std::max(0, ui.midiBox->findData(savedMidiInput_)));
    jackInput_ = std::make_unique<tonewick::sending::JackKeyInput>(handler);
    const QString chosen = ui.midiBox->currentData().toString();
    const QString api = chosen.section(QLatin1Char('|'), 0, 0);
    const std::string port = chosen.section(QLatin1Char('|'), 1).toStdString();
    if (api == QLatin1String("JACK")) {
        jackInput_->connectFrom(port);
    } else if (api == QLatin1String("ALSA")) {
        alsaInput_ = std::make_unique<tonewick::sending::AlsaKeyInput>(handler, port);
    }
}

void SendingWindow::closeMidiInputs() {
    alsaInput_.reset();
    jackInput_.reset();
}
