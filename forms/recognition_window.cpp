#include "forms/recognition_window.h"

#include "copy/capital.h"
#include "course/seeded_draw.h"
#include "forms/command.h"
#include "forms/drill_exports.h"
#include "forms/export_dialog.h"
#include "forms/window_keys.h"

#include <QDir>
#include <QSettings>

namespace {

using namespace tonewick::course;

const QString kWindowKey = QStringLiteral("Recognition/AnswerWindowMs");

QString characterText(char character) {
    return QString(QChar::fromLatin1(character));
}

} // namespace

RecognitionWindow::RecognitionWindow(tonewick::session::PlaybackSession& session,
                                     std::function<std::string()> unlockedCharacters,
                                     std::shared_ptr<QSettings> settings, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session),
      unlockedCharacters_(std::move(unlockedCharacters)), settings_(std::move(settings)) {
    ui.setupUi(this);
    const int windowMs = settings_->value(kWindowKey, int(kDefaultAnswerWindow.count())).toInt();
    ui.answerWindowBox->setRange(kShortestAnswerWindow.count() / 1000.0,
                                 kLongestAnswerWindow.count() / 1000.0);
    ui.answerWindowBox->setValue(
        std::clamp(Milliseconds(windowMs), kShortestAnswerWindow, kLongestAnswerWindow).count() /
        1000.0);
    QFont large = ui.characterLabel->font();
    large.setPointSize(large.pointSize() * 2);
    large.setBold(true);
    ui.characterLabel->setFont(large);
    answerTimer_.setSingleShot(true);
    // A voice stopped from elsewhere ends the drill, as its Morse stopped does.
    connect(&voice_, &tonewick::forms::DrillVoice::interrupted, this,
            &RecognitionWindow::stopDrill);
    connect(&voice_, &tonewick::forms::DrillVoice::problem, this, [this](const QString& message) {
        if (running_) {
            ui.messageLabel->setText(message);
        }
    });
    connectControls();
    stabilize();
}

void RecognitionWindow::connectControls() {
    using tonewick::forms::command;
    connect(ui.startButton, &QPushButton::clicked, this,
            command(this, &RecognitionWindow::startDrill));
    connect(ui.stopButton, &QPushButton::clicked, this,
            command(this, &RecognitionWindow::stopDrill));
    connect(ui.exportButton, &QPushButton::clicked, this,
            command(this, &RecognitionWindow::exportRun));
    connect(ui.answerEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        tonewick::forms::runCommand([this, text] { keyTyped(text); }, this);
    });
    connect(ui.answerWindowBox, &QDoubleSpinBox::valueChanged, this, [this](double seconds) {
        settings_->setValue(kWindowKey, static_cast<int>(std::lround(seconds * 1000.0)));
    });
    connect(&session_, &tonewick::session::PlaybackSession::runEnded, this,
            &RecognitionWindow::runEnded);
    connect(&answerTimer_, &QTimer::timeout, this, &RecognitionWindow::windowElapsed);
    tonewick::forms::closeOnEscape(*this, [this] {
        if (!running_) {
            return false;
        }
        stopDrill();
        return true;
    });
    tonewick::forms::keepMnemonicsOutOf(*ui.answerEdit);
    ui.startButton->setAutoDefault(true);
}

void RecognitionWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!running_) {
        ui.startButton->setFocus();
    }
}

void RecognitionWindow::stabilize() {
    ui.startButton->setEnabled(!running_);
    ui.stopButton->setEnabled(running_);
    ui.answerWindowBox->setEnabled(!running_);
    ui.answerEdit->setEnabled(running_);
    ui.exportButton->setEnabled(!running_ && drill_ && !drill_->answers().empty());
}

void RecognitionWindow::exportRun() {
    if (running_ || !drill_ || drill_->answers().empty()) {
        return;
    }
    const tonewick::exporter::ExportJob job =
        tonewick::forms::recognitionExport(drill_->answers(), session_.tickMs());
    const QString target = tonewick::forms::askExportTarget(
        this, QDir::home().filePath(QStringLiteral("recognition")), job.description);
    if (!target.isEmpty()) {
        emit exportRequested(target, job);
    }
}

void RecognitionWindow::startDrill() {
    if (running_) {
        return;
    }
    const std::string characters = unlockedCharacters_();
    if (characters.empty()) {
        ui.messageLabel->setText(tr("No characters are unlocked yet."));
        return;
    }
    const Milliseconds window(static_cast<int>(std::lround(ui.answerWindowBox->value() * 1000.0)));
    drill_.emplace(characters, freshSeed(), window);
    running_ = true;
    ui.messageLabel->clear();
    ui.resultView->clear();
    stabilize();
    ui.answerEdit->setFocus();
    drill_->draw();
    sound();
}

void RecognitionWindow::stopDrill() {
    if (!running_) {
        return;
    }
    running_ = false;
    answerTimer_.stop();
    session_.stop();
    voice_.stop();
    soundingRun_ = 0;
    // A character still waiting for its key is over too: the next drill starts afresh.
    waitingForRightKey_ = false;
    ui.characterLabel->clear();
    ui.messageLabel->clear();
    stabilize();
    showResult();
    ui.resultView->setFocus();
}

void RecognitionWindow::sound() {
    soundEnded_.reset();
    earlyKey_.reset();
    answerTimer_.stop();
    ui.statusLabel->setText(tr("%n answered", nullptr, static_cast<int>(drill_->answers().size())));
    // At the main window's character speed, exactly, and without taking its script.
    soundingRun_ =
        session_.playDrillText(std::string(1, drill_->current()), session_.characterWpm());
}

// The run's end is reported at the script's end mark, with the time its last element was
// heard to end at the output.
void RecognitionWindow::runEnded(tonewick::session::RunId run, bool finished) {
    if (!running_ || run != soundingRun_) {
        return;
    }
    soundingRun_ = 0;
    if (!finished) {
        stopDrill(); // stopped from elsewhere, or another window's script took its place
        return;
    }
    // Timed from when the last element was heard, what the output kept queued included.
    soundEnded_ = Clock::time_point(std::chrono::nanoseconds(session_.lastToneHeardNs()));
    if (waitingForRightKey_) {
        return;
    }
    if (earlyKey_) {
        const auto [typed, at] = *earlyKey_;
        earlyKey_.reset();
        settle(typed, at);
        return;
    }
    const auto left =
        drill_->window() - std::chrono::duration_cast<Milliseconds>(Clock::now() - *soundEnded_);
    answerTimer_.start(std::max(Milliseconds(0), left));
}

void RecognitionWindow::keyTyped(const QString& text) {
    ui.answerEdit->clear();
    if (!running_ || text.isEmpty() || text.back().unicode() >= 0x100) {
        return;
    }
    // While the voice says a right answer, the character is answered already.
    if (voice_.isSpeaking() && !waitingForRightKey_) {
        return;
    }
    const Clock::time_point at = Clock::now();
    const char typed = tonewick::copy::toCapital(static_cast<char>(text.back().unicode()));
    if (!waitingForRightKey_ && !soundEnded_) {
        earlyKey_ = {typed, at}; // the last key typed while it sounds is the answer
        return;
    }
    settle(typed, at);
}

void RecognitionWindow::settle(char typed, Clock::time_point at) {
    answerTimer_.stop();
    const Milliseconds reaction = soundEnded_ ? reactionTime(*soundEnded_, at) : Milliseconds(0);
    const std::size_t before = drill_->answers().size();
    const Next next = drill_->answer(typed, reaction);
    if (drill_->answers().size() > before) {
        emit answered(drill_->answers().back());
    }
    follow(next);
}

void RecognitionWindow::windowElapsed() {
    if (!running_ || waitingForRightKey_) {
        return;
    }
    const std::size_t before = drill_->answers().size();
    const Next next = drill_->timedOut();
    if (drill_->answers().size() > before) {
        emit answered(drill_->answers().back());
    }
    follow(next);
}

void RecognitionWindow::follow(Next next) {
    switch (next) {
    case Next::NextCharacter: {
        // A miss was said when it was made.
        const std::string said = waitingForRightKey_ ? "" : std::string(1, drill_->current());
        waitingForRightKey_ = false;
        ui.characterLabel->clear();
        voice_.afterAnswer(said, false, [this] {
            drill_->draw();
            sound();
        });
        break;
    }
    case Next::Repeat:
        waitingForRightKey_ = true;
        ui.characterLabel->setText(characterText(drill_->current()));
        ui.messageLabel->setText(
            tr("It was %1: type %1 to go on.").arg(characterText(drill_->current())));
        voice_.afterAnswer(std::string(1, drill_->current()), true, [this] { sound(); });
        break;
    case Next::Ignore:
        break;
    }
    if (next != Next::Repeat) {
        ui.messageLabel->clear();
    }
}

void RecognitionWindow::setSpokenAnswers(tonewick::speech::SpokenAnswers* answers) {
    voice_.setAnswers(answers);
}

// A character's line: its share in time, and its median reaction when a key came in time.
QString RecognitionWindow::summaryLine(const RecognitionSummary& summary) {
    const QString character = characterText(summary.character);
    const auto percent = std::lround(summary.inTimePercent());
    if (!summary.medianReaction) {
        //: %1 is the character, %2 the share of its answers in time, %3 of %4 came in time
        return tr("%1: %2 % in time (%3 of %4), no key")
            .arg(character)
            .arg(percent)
            .arg(summary.inTime)
            .arg(summary.answers);
    }
    //: as above, and %5 the median reaction time in milliseconds
    return tr("%1: %2 % in time (%3 of %4), median %5 ms")
        .arg(character)
        .arg(percent)
        .arg(summary.inTime)
        .arg(summary.answers)
        .arg(summary.medianReaction->count());
}

void RecognitionWindow::showResult() {
    if (!drill_ || drill_->answers().empty()) {
        ui.resultView->setPlainText(tr("No answers yet."));
        return;
    }
    int inTime = 0;
    for (const RecognitionAnswer& answer : drill_->answers()) {
        inTime += answer.inTime ? 1 : 0;
    }
    //: %1 of the answers came in time
    QStringList lines{
        tr("%1 of %n in time.", nullptr, static_cast<int>(drill_->answers().size())).arg(inTime),
        tr("Per character, slowest first:")};
    for (const RecognitionSummary& summary : summarize(drill_->answers())) {
        lines << summaryLine(summary);
    }
    ui.resultView->setPlainText(lines.join('\n'));
}
