#include "forms/sprint_window.h"

#include "l10n/text_locale.h"

#include "course/seeded_draw.h"
#include "course/sprint_items.h"
#include "forms/command.h"
#include "forms/copy_check_view.h"
#include "forms/drill_exports.h"
#include "forms/export_dialog.h"
#include "forms/window_keys.h"
#include "limits/speed_limits.h"
#include "loading/encoder_text.h"
#include "morse/spacing.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QShortcut>

#include <chrono>
#include <cmath>
#include <utility>

namespace {

using namespace tonewick::course;

const QString kKindKey = QStringLiteral("Sprint/Kind");
const QString kListKey = QStringLiteral("Sprint/ListFile");
const QString kFixedKey = QStringLiteral("Sprint/FixedSpeed");
const QString kSpeedKey = QStringLiteral("Sprint/StartWpm");
const QString kPitchKey = QStringLiteral("Sprint/VaryPitch");
// Items sound up to this many semitones above or below the chosen pitch.
constexpr int kPitchSpread = 7;

constexpr SprintKind kKinds[] = {SprintKind::GeneratedCalls, SprintKind::ListCalls,
                                 SprintKind::Words, SprintKind::Abbreviations};

// The items travel from the reader's worker as lines of one text: no item holds a line break.
std::string joinedItems(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += item;
        text += '\n';
    }
    return text;
}

std::vector<std::string> splitItems(std::string_view text) {
    std::vector<std::string> items;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        items.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return items;
}

QString html(const std::string& text) {
    return tonewick::loading::fromEncoderText(text).toHtmlEscaped();
}

// What was typed with each difference marked, as every result marks a copy.
QString markedAnswer(const SprintItem& item) {
    const QString marked =
        tonewick::forms::markedCopyHtml(tonewick::copy::checkCopy(item.sent, item.typed));
    return marked.isEmpty() ? QStringLiteral("&mdash;") : marked;
}

} // namespace

SprintWindow::SprintWindow(tonewick::session::PlaybackSession& session, SprintSources sources,
                           std::shared_ptr<QSettings> settings, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), sources_(std::move(sources)),
      settings_(std::move(settings)), itemProgress_(itemReader_, this, tr("Sprint")),
      pitchDraw_(freshSeed()) {
    ui.setupUi(this);
    // A voice stopped from elsewhere ends the attempt, as its Morse stopped does.
    connect(&voice_, &tonewick::forms::DrillVoice::interrupted, this, &SprintWindow::endAttempt);
    connect(&voice_, &tonewick::forms::DrillVoice::problem, this, [this](const QString& message) {
        if (running_) {
            ui.messageLabel->setText(message);
        }
    });
    const auto speeds = tonewick::settings::characterWpmLimits();
    ui.speedBox->setRange(static_cast<int>(std::ceil(speeds.low)),
                          static_cast<int>(std::floor(speeds.high)));
    ui.kindBox->addItems({tr("Generated callsigns"), tr("Callsigns from a list file"),
                          tr("Common English words"), tr("Abbreviations and Q codes")});
    const int kind = settings_->value(kKindKey, 0).toInt();
    ui.kindBox->setCurrentIndex(kind >= 0 && kind < ui.kindBox->count() ? kind : 0);
    listFile_ = settings_->value(kListKey).toString();
    ui.listFileLabel->setText(QFileInfo(listFile_).fileName());
    ui.fixedSpeedBox->setChecked(settings_->value(kFixedKey, false).toBool());
    ui.pitchBox->setChecked(settings_->value(kPitchKey, false).toBool());
    ui.pitchBox->setVisible(static_cast<bool>(sources_.shiftPitch));
    if (settings_->contains(kSpeedKey)) {
        ui.speedBox->setValue(settings_->value(kSpeedKey).toInt());
        speedChosen_ = true;
    } else {
        followSessionSpeed();
    }
    connectControls();
    stabilize();
}

// The reader's worker holds copies of what it reads, never the window; its loader cancels it
// and waits for the chunk under way.
SprintWindow::~SprintWindow() = default;

void SprintWindow::connectControls() {
    using tonewick::forms::command;
    connect(ui.startButton, &QPushButton::clicked, this,
            command(this, &SprintWindow::startAttempt));
    connect(ui.replayButton, &QPushButton::clicked, this, command(this, &SprintWindow::replayItem));
    connect(ui.stopButton, &QPushButton::clicked, this, command(this, &SprintWindow::endAttempt));
    connect(ui.exportButton, &QPushButton::clicked, this,
            command(this, &SprintWindow::exportAttempt));
    connect(ui.listFileButton, &QPushButton::clicked, this,
            command(this, &SprintWindow::chooseListFile));
    connect(ui.answerEdit, &QLineEdit::returnPressed, this, command(this, &SprintWindow::answer));
    connect(ui.kindBox, &QComboBox::currentIndexChanged, this, [this] {
        rememberChoices();
        stabilize();
        emit bestAttemptsWanted(QString::fromLatin1(sprintKindName(chosenKind()).data()));
    });
    connect(ui.fixedSpeedBox, &QCheckBox::toggled, this, [this] { rememberChoices(); });
    connect(ui.pitchBox, &QCheckBox::toggled, this, [this] { rememberChoices(); });
    connect(ui.speedBox, &QSpinBox::valueChanged, this, [this] {
        if (!followingSession_) {
            speedChosen_ = true;
            rememberChoices();
        }
    });
    connectItemReader();
    auto* replay = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(replay, &QShortcut::activated, this, command(this, &SprintWindow::replayItem));
    tonewick::forms::closeOnEscape(*this, [this] {
        if (itemReader_.isLoading()) {
            itemReader_.cancel(); // the items being read are never sent
            return true;
        }
        if (!running_) {
            return false;
        }
        endAttempt();
        return true;
    });
    tonewick::forms::keepMnemonicsOutOf(*ui.answerEdit);
    // Enter on Start starts, as a click does.
    ui.startButton->setAutoDefault(true);
}

void SprintWindow::connectItemReader() {
    using tonewick::loading::FileLoader;
    connect(&itemReader_, &FileLoader::loaded, this, [this] {
        tonewick::forms::runCommand([this] { begin(splitItems(itemReader_.takeScript())); }, this);
    });
    connect(&itemReader_, &FileLoader::failed, this, &SprintWindow::tellReadProblem);
    connect(&itemReader_, &FileLoader::cancelled, this, [this] { tellReadProblem({}); });
}

void SprintWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!speedChosen_ && !running_) {
        followSessionSpeed();
    }
    emit bestAttemptsWanted(QString::fromLatin1(sprintKindName(chosenKind()).data()));
    if (!running_) {
        ui.startButton->setFocus();
    }
}

// Until the learner sets a start speed here, it is the main window's character speed.
void SprintWindow::followSessionSpeed() {
    followingSession_ = true;
    ui.speedBox->setValue(static_cast<int>(std::lround(session_.characterWpm())));
    followingSession_ = false;
}

SprintKind SprintWindow::chosenKind() const {
    return kKinds[static_cast<std::size_t>(std::max(0, ui.kindBox->currentIndex()))];
}

void SprintWindow::chooseKind(SprintKind kind) {
    ui.kindBox->setCurrentIndex(static_cast<int>(kind));
}

void SprintWindow::rememberChoices() const {
    settings_->setValue(kKindKey, ui.kindBox->currentIndex());
    settings_->setValue(kListKey, listFile_);
    settings_->setValue(kFixedKey, ui.fixedSpeedBox->isChecked());
    settings_->setValue(kPitchKey, ui.pitchBox->isChecked());
    if (speedChosen_) {
        settings_->setValue(kSpeedKey, ui.speedBox->value());
    }
}

void SprintWindow::chooseListFile() {
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Callsign list"), listFile_, tr("Callsign lists (*.txt *.scp);;All files (*)"));
    if (!path.isEmpty()) {
        setListFile(path);
    }
}

void SprintWindow::setListFile(const QString& path) {
    listFile_ = path;
    ui.listFileLabel->setText(QFileInfo(path).fileName());
    chooseKind(SprintKind::ListCalls);
    rememberChoices();
    stabilize();
}

void SprintWindow::stabilize() {
    const bool reading = itemReader_.isLoading();
    const bool idle = !running_ && !reading;
    ui.kindBox->setEnabled(idle);
    ui.listFileButton->setEnabled(idle);
    ui.speedBox->setEnabled(idle);
    ui.fixedSpeedBox->setEnabled(idle);
    ui.pitchBox->setEnabled(idle);
    ui.startButton->setEnabled(idle);
    ui.replayButton->setEnabled(running_);
    ui.stopButton->setEnabled(running_);
    ui.answerEdit->setEnabled(running_);
    ui.exportButton->setEnabled(idle && attempt_ && !attempt_->answered().empty());
}

void SprintWindow::exportAttempt() {
    if (running_ || !attempt_ || attempt_->answered().empty()) {
        return;
    }
    const tonewick::exporter::ExportJob job = tonewick::forms::sprintExport(
        attempt_->answered(), ui.kindBox->itemText(static_cast<int>(attemptKind_)));
    const QString target = tonewick::forms::askExportTarget(
        this, QDir::home().filePath(QStringLiteral("sprint")), job.description);
    if (!target.isEmpty()) {
        emit exportRequested(target, job);
    }
}

// The items are read on a worker: a list file of any size never holds the window up. The
// worker is given everything it needs, and nothing of the window.
void SprintWindow::startAttempt() {
    if (running_ || itemReader_.isLoading()) {
        return;
    }
    ui.messageLabel->clear();
    attemptKind_ = chosenKind();
    SprintSource source{attemptKind_, QFile::encodeName(listFile_).toStdString(),
                        attemptKind_ == SprintKind::Words ? sources_.unlockedCharacters()
                                                          : std::string(),
                        sources_.dataFolders, sources_.wordFolder};
    const QString reading =
        attemptKind_ == SprintKind::ListCalls ? listFile_ : ui.kindBox->currentText();
    itemReader_.start(reading, [source = std::move(source)](
                                   const std::string&, const tonewick::loading::LoadProgress& on) {
        const auto items = readSprintItems(source, on);
        return items ? std::optional(joinedItems(*items)) : std::nullopt;
    });
    stabilize();
}

// What stops an attempt before it starts is a message in the window, never a box.
void SprintWindow::tellReadProblem(const QString& message) {
    ui.messageLabel->setText(message);
    stabilize();
    ui.startButton->setFocus();
}

void SprintWindow::begin(std::vector<std::string> items) {
    if (items.empty()) {
        tellReadProblem({});
        return;
    }
    attempt_.emplace(std::move(items), ui.speedBox->value(), ui.fixedSpeedBox->isChecked());
    running_ = true;
    ui.answerEdit->clear();
    stabilize();
    showResult();
    ui.answerEdit->setFocus();
    drawPitch();
    playCurrent();
}

// The pitch goes to the player before the item, so the item's first note has it.
void SprintWindow::drawPitch() {
    if (!sources_.shiftPitch || !ui.pitchBox->isChecked()) {
        return;
    }
    pitchShift_ = static_cast<int>(uniformIndex(pitchDraw_, 2 * kPitchSpread + 1)) - kPitchSpread;
    sources_.shiftPitch(pitchShift_);
}

void SprintWindow::playCurrent() {
    showStatus();
    session_.playDrillText(attempt_->current(), attempt_->currentWpm());
}

void SprintWindow::replayItem() {
    if (!running_ || voice_.isSpeaking()) {
        return;
    }
    attempt_->replay();
    playCurrent();
    ui.answerEdit->setFocus();
}

void SprintWindow::answer() {
    // While the voice says the item, the item is answered already.
    if (!running_ || voice_.isSpeaking()) {
        return;
    }
    const SprintItem& item =
        attempt_->answer(tonewick::loading::toEncoderText(ui.answerEdit->text()));
    ui.answerEdit->clear();
    emit itemAnswered(tonewick::copy::checkCopy(item.sent, item.typed), item.wpm);
    if (attempt_->finished()) {
        afterAnswer(item.sent, !item.exact, [this] { endAttempt(); });
        return;
    }
    showResult();
    afterAnswer(item.sent, !item.exact, [this] {
        drawPitch();
        playCurrent();
    });
}

void SprintWindow::setSpokenAnswers(tonewick::speech::SpokenAnswers* answers) {
    voice_.setAnswers(answers);
}

// The item is said first when the settings ask for it; the next one sounds after the voice.
// An item answered while it still sounds ends there, so the voice is heard alone.
void SprintWindow::afterAnswer(const std::string& sent, bool missed, std::function<void()> then) {
    if (voice_.afterAnswer(sent, missed, std::move(then))) {
        session_.stop();
    }
}

void SprintWindow::endAttempt() {
    if (!running_) {
        return;
    }
    running_ = false;
    session_.stop();
    voice_.stop();
    if (sources_.shiftPitch && ui.pitchBox->isChecked()) {
        sources_.shiftPitch(0);
    }
    stabilize();
    showStatus();
    showResult();
    if (!attempt_->answered().empty()) {
        emit attemptEnded(*attempt_, attemptKind_);
    }
    ui.resultView->setFocus();
}

// Once every item is answered, the line stays on the last one, with its points counted.
void SprintWindow::showStatus() {
    const bool finished = attempt_->finished();
    //: %1 is the item's number, %2 how many there are, %3 its speed, %4 the points so far
    ui.statusLabel->setText(
        tr("Item %1 of %2 \u00b7 %3 WPM \u00b7 %4 points")
            .arg(finished ? attempt_->itemCount() : attempt_->itemNumber())
            .arg(attempt_->itemCount())
            .arg(tonewick::l10n::number(finished ? attempt_->answered().back().wpm
                                                 : attempt_->currentWpm()))
            .arg(attempt_->totalPoints()));
}

void SprintWindow::showBestAttempts(const QString& kind, const QStringList& lines) {
    bestKind_ = kind;
    bestLines_ = lines;
    if (!running_) {
        showResult();
    }
}

QString SprintWindow::totalText() const {
    const QString top = tonewick::l10n::number(attempt_->topWpm());
    if (attempt_->countsAsBest()) {
        return tr("<p><b>Total: %1 points</b>, highest speed %2 WPM</p>")
            .arg(attempt_->totalPoints())
            .arg(top);
    }
    return tr("<p><b>Total: %1 points</b>, highest speed %2 WPM (practice: not among the "
              "best)</p>")
        .arg(attempt_->totalPoints())
        .arg(top);
}

QString SprintWindow::answeredTable() const {
    //: the headers of the table of answers: the item sent, what was typed, its speed, its points
    QString text = QStringLiteral("<table cellspacing=\"6\"><tr><th>#</th><th>%1</th><th>%2</th>"
                                  "<th>%3</th><th>%4</th></tr>")
                       .arg(tr("Sent"), tr("Typed"), tr("WPM"), tr("Points"));
    int number = 1;
    for (const SprintItem& item : attempt_->answered()) {
        //: an item's points when it was heard again, which halves them
        const QString points =
            item.replays > 0 ? tr("%1 (replayed)").arg(item.points) : QString::number(item.points);
        text +=
            QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>")
                .arg(number++)
                .arg(html(item.sent), markedAnswer(item), tonewick::l10n::number(item.wpm), points);
    }
    return text + QStringLiteral("</table>");
}

void SprintWindow::showResult() {
    QString text;
    if (attempt_) {
        text += totalText() + answeredTable();
    }
    if (bestKind_ == QString::fromLatin1(sprintKindName(chosenKind()).data())) {
        text +=
            tr("<p><b>Best attempts</b> (%1)</p>").arg(ui.kindBox->currentText().toHtmlEscaped());
        text += bestLines_.isEmpty() ? tr("<p>none yet</p>")
                                     : QStringLiteral("<ol><li>%1</li></ol>")
                                           .arg(bestLines_.join(QStringLiteral("</li><li>")));
    }
    ui.resultView->setHtml(text);
}
