#include "forms/lessons_window.h"

#include "course/koch_course.h"
#include "course/seeded_draw.h"
#include "forms/command.h"
#include "forms/copy_check_view.h"
#include "forms/drill_exports.h"
#include "forms/export_dialog.h"
#include "forms/speed_text.h"
#include "forms/spoken_groups.h"
#include "loading/encoder_text.h"
#include "forms/text_box_limit.h"
#include "l10n/text_locale.h"
#include "loading/encoder_text.h"

#include "forms/window_keys.h"
#include "morse/morse_table.h"
#include "limits/limits.h"
#include <QDir>
#include <QShortcut>

namespace {

using namespace tonewick::course;
using tonewick::copy::CopyCheck;
using tonewick::forms::copyCheckHtml;

constexpr int kOwnCharactersRow = kLessonCount;

QString spaced(const std::string& characters) {
    QStringList letters;
    for (const char character : characters) {
        letters << QString::fromLatin1(&character, 1);
    }
    return letters.join(' ');
}

// What the lesson opens and its standing come before the characters, so that a narrow list
// cuts only characters off.
QString lessonItemText(int lesson, const LessonProgressStore& store) {
    const QString opened = spaced(newCharacters(lesson));
    const QString characters = spaced(lessonCharacters(lesson));
    if (lesson > store.highestUnlockedLesson()) {
        return QObject::tr("Lesson %1 \u00b7 new %2 \u00b7 locked \u00b7 %3")
            .arg(lesson)
            .arg(opened, characters);
    }
    const auto best = store.bestScore(lesson);
    const QString standing =
        best ? QObject::tr("best %1 %").arg(tonewick::l10n::number(*best, 'f', 0))
             : QObject::tr("not scored yet");
    return QObject::tr("Lesson %1 \u00b7 new %2 \u00b7 %3 \u00b7 %4")
        .arg(lesson)
        .arg(opened, standing, characters);
}

// A character's dits and dahs, each written as @p dit or @p dah, a blank between.
QString elementsOf(char character, const QString& dit, const QString& dah) {
    QStringList elements;
    for (const char* element = tonewick::morse::codeFor(static_cast<unsigned char>(character));
         *element != '\0'; ++element) {
        elements << (*element == '.' ? dit : dah);
    }
    return elements.join(' ');
}

} // namespace

LessonsWindow::LessonsWindow(tonewick::session::PlaybackSession& session,
                             std::shared_ptr<LessonProgressStore> store, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), store_(std::move(store)),
      weightsProvider_([](const std::string& characters) { return defaultWeights(characters); }) {
    ui.setupUi(this);
    // Large enough that a dit and a dah are told apart at a glance.
    QFont large = ui.newCharacterLabel->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    ui.newCharacterLabel->setFont(large);
    resultDescription_ = ui.resultView->accessibleDescription();
    spokenGroups_ = new tonewick::forms::SpokenGroups(session_, this);
    connect(spokenGroups_, &tonewick::forms::SpokenGroups::finished, this,
            &LessonsWindow::spokenGroupsEnded);
    fillChoices();
    connectControls();
    tonewick::forms::tellWhenFull(*ui.copyEdit);
    connectSession();
    refreshLessonList();
    chooseLesson(store_->highestUnlockedLesson());
    refreshSpeed();
    stabilize();
}

LessonsWindow::~LessonsWindow() = default;

void LessonsWindow::fillChoices() {
    for (int length = kShortestGroup; length <= kLongestGroup; ++length) {
        ui.groupLengthBox->addItem(QString::number(length));
    }
    ui.groupLengthBox->addItem(
        tr("Mixed, %1 to %2").arg(kMixedGroupLength.shortest).arg(kMixedGroupLength.longest));
    ui.groupLengthBox->setCurrentIndex(tonewick::settings::limits::groupLength.initial -
                                       kShortestGroup);
    for (const int minutes : tonewick::settings::limits::kLessonMinutes) {
        ui.durationBox->addItem(tr("%n minute(s)", nullptr, minutes), minutes);
    }
    for (int lesson = 1; lesson <= kLessonCount; ++lesson) {
        ui.lessonList->addItem(QString());
    }
    ui.lessonList->addItem(tr("Your own characters"));
    ui.lessonList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void LessonsWindow::connectControls() {
    using tonewick::forms::command;
    connect(ui.startButton, &QPushButton::clicked, this, command(this, &LessonsWindow::startRun));
    connect(ui.stopButton, &QPushButton::clicked, this, command(this, &LessonsWindow::stopPlaying));
    connect(ui.replayButton, &QPushButton::clicked, this, command(this, &LessonsWindow::replayRun));
    connect(ui.checkButton, &QPushButton::clicked, this, command(this, &LessonsWindow::checkCopy));
    connect(ui.exportButton, &QPushButton::clicked, this, command(this, &LessonsWindow::exportRun));
    connect(ui.copyEdit, &QLineEdit::returnPressed, this, [this] {
        if (ui.checkButton->isEnabled()) {
            tonewick::forms::runCommand([this] { checkCopy(); }, this);
        }
    });
    connect(ui.resultView, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        tonewick::forms::runCommand(
            [this, link] { replayGroup(tonewick::forms::groupOfLink(link.toString())); }, this);
    });
    connect(ui.lessonList, &QListWidget::currentRowChanged, this, [this] {
        showNewCharacters();
        stabilize();
    });
    connect(ui.ownCharactersEdit, &QLineEdit::textChanged, this, [this] { stabilize(); });
    tonewick::forms::closeOnEscape(*this, [this] {
        if (playing_ == Playing::Nothing) {
            return false;
        }
        stopPlaying();
        return true;
    });
    tonewick::forms::keepMnemonicsOutOf(*ui.copyEdit);
}

void LessonsWindow::connectSession() {
    using tonewick::session::PlaybackSession;
    connect(&session_, &PlaybackSession::speedChanged, this, [this] { refreshSpeed(); });
    connect(&session_, &PlaybackSession::runEnded, this, &LessonsWindow::runEnded);
}

void LessonsWindow::setWeightsProvider(WeightsProvider provider) {
    weightsProvider_ = std::move(provider);
}

void LessonsWindow::setProgressStore(std::shared_ptr<LessonProgressStore> store) {
    store_ = std::move(store);
    refreshLessonList();
    chooseLesson(store_->highestUnlockedLesson());
}

void LessonsWindow::refreshLessonList() {
    for (int lesson = 1; lesson <= kLessonCount; ++lesson) {
        QListWidgetItem* item = ui.lessonList->item(lesson - 1);
        item->setText(lessonItemText(lesson, *store_));
        item->setToolTip(spaced(lessonCharacters(lesson)));
        const bool unlocked = lesson <= store_->highestUnlockedLesson();
        item->setFlags(unlocked ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags);
    }
}

void LessonsWindow::chooseLesson(int lesson) {
    ui.lessonList->setCurrentRow(isLesson(lesson) ? lesson - 1 : kOwnCharactersRow);
    showNewCharacters();
}

// The characters a lesson opens, shown as they sound; the learner's own set opens none.
void LessonsWindow::showNewCharacters() {
    const int lesson = chosenLesson();
    ui.newCharacterLabel->setVisible(lesson != 0);
    if (lesson == 0) {
        return;
    }
    QStringList shown;
    QStringList spoken;
    for (const char character : newCharacters(lesson)) {
        const QString name = QString::fromLatin1(&character, 1);
        // As the eye takes them in, and as a screen reader says them.
        shown << tr("%1  %2").arg(
            name, elementsOf(character, QStringLiteral("\u2022"), QStringLiteral("\u2014")));
        spoken << tr("%1: %2").arg(name, elementsOf(character, tr("dit"), tr("dah")));
    }
    ui.newCharacterLabel->setText(tr("New in lesson %1: %2").arg(lesson).arg(shown.join("   ")));
    ui.newCharacterLabel->setAccessibleName(
        tr("New in lesson %1: %2").arg(lesson).arg(spoken.join(QStringLiteral("; "))));
}

int LessonsWindow::chosenLesson() const {
    const int row = ui.lessonList->currentRow();
    return row >= 0 && row < kOwnCharactersRow ? row + 1 : 0;
}

// A locked lesson has nothing to practise yet.
std::string LessonsWindow::chosenCharacters() const {
    const int lesson = chosenLesson();
    if (lesson == 0) {
        return ownCharacters(tonewick::loading::toEncoderText(ui.ownCharactersEdit->text()));
    }
    return lesson <= store_->highestUnlockedLesson() ? lessonCharacters(lesson) : std::string();
}

GroupLength LessonsWindow::chosenGroupLength() const {
    const int index = ui.groupLengthBox->currentIndex();
    return index + kShortestGroup > kLongestGroup ? kMixedGroupLength
                                                  : GroupLength::fixed(index + kShortestGroup);
}

double LessonsWindow::chosenSeconds() const {
    const int minutes = ui.durationBox->currentData().toInt();
    return std::chrono::duration<double>(minute_).count() * minutes;
}

QString LessonsWindow::speedReadout() const {
    return tonewick::forms::speedText(session_.tickMs(), session_.spacing());
}

void LessonsWindow::refreshSpeed() {
    ui.speedLabel->setText(speedReadout());
}

void LessonsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refreshSpeed();
    ui.startButton->setFocus();
}

void LessonsWindow::stabilize() {
    const bool idle = playing_ == Playing::Nothing;
    const bool running = playing_ == Playing::Run || playing_ == Playing::Introduction;
    ui.lessonList->setEnabled(!running);
    ui.ownCharactersEdit->setEnabled(!running && chosenLesson() == 0);
    ui.groupLengthBox->setEnabled(!running);
    ui.durationBox->setEnabled(!running);
    ui.startButton->setEnabled(idle && !chosenCharacters().empty());
    ui.stopButton->setEnabled(!idle);
    ui.replayButton->setEnabled(idle && run_.has_value());
    ui.checkButton->setEnabled(!running && run_.has_value());
    ui.exportButton->setEnabled(!running && run_.has_value());
}

void LessonsWindow::startRun() {
    const std::string characters = chosenCharacters();
    if (characters.empty() || playing_ != Playing::Nothing) {
        return;
    }
    refreshSpeed();
    const int tickMs = session_.tickMs();
    const auto spacing = session_.spacing();
    GroupGenerator generator(characters, weightsProvider_(characters), freshSeed());
    run_.emplace(chosenLesson(),
                 drawRun(generator, chosenGroupLength(), chosenSeconds(),
                         scriptPlayingTime(tickMs, spacing)),
                 tickMs, spacing);
    ui.copyEdit->clear();
    ui.resultLabel->clear();
    ui.resultView->clear();
    ui.resultView->setAccessibleDescription(resultDescription_);
    // A lesson sounds what it opens alone first; the groups follow when that has played.
    if (isLesson(run_->lesson())) {
        play(introductionText(run_->lesson()), Playing::Introduction);
    } else {
        playGroups();
    }
    ui.copyEdit->setFocus();
}

void LessonsWindow::replayRun() {
    if (run_ && playing_ == Playing::Nothing) {
        play(run_->text(), Playing::Replay);
    }
}

void LessonsWindow::replayGroup(int groupIndex) {
    if (!run_ || playing_ == Playing::Run || groupIndex < 0 ||
        groupIndex >= static_cast<int>(run_->heardGroups())) {
        return;
    }
    spokenGroups_->stop(); // the missed groups said after a check give way
    play(run_->groups()[static_cast<std::size_t>(groupIndex)], Playing::Replay);
}

void LessonsWindow::play(const std::string& text, Playing what) {
    playing_ = what;
    playStartedAt_ = std::chrono::steady_clock::now();
    playingRun_ = session_.playText(text);
    stabilize();
}

void LessonsWindow::stopPlaying() {
    if (playing_ == Playing::Nothing) {
        return;
    }
    session_.stop();
    if (spokenGroups_->isActive()) {
        spokenGroups_->stop();
        return;
    }
    playing_ == Playing::Introduction ? introductionEnded(false) : playingEnded(false);
}

// A Stop from elsewhere ends a run too, and so does a script another window put in its
// place: that is the end of the run, but not of all of it.
void LessonsWindow::runEnded(tonewick::session::RunId run, bool finished) {
    if (run != playingRun_ || playing_ == Playing::Nothing) {
        return;
    }
    if (playing_ == Playing::Introduction) {
        introductionEnded(finished);
        return;
    }
    playingEnded(finished);
}

// Stopped before the groups, the run sent nothing: there is nothing to check.
void LessonsWindow::introductionEnded(bool finished) {
    if (finished) {
        playGroups();
        return;
    }
    run_.reset();
    playing_ = Playing::Nothing;
    playingRun_ = 0;
    stabilize();
}

void LessonsWindow::playingEnded(bool finished) {
    if (playing_ == Playing::Run) {
        if (finished) {
            run_->finish();
        } else {
            run_->stopAfter(std::chrono::duration<double, std::milli>(
                                std::chrono::steady_clock::now() - playStartedAt_)
                                .count());
        }
    }
    const bool wasRun = playing_ == Playing::Run;
    playing_ = Playing::Nothing;
    playingRun_ = 0;
    stabilize();
    if (wasRun && ui.copyEdit->text().isEmpty()) {
        ui.copyEdit->setFocus();
    }
}

void LessonsWindow::exportRun() {
    if (!run_ || playing_ == Playing::Run) {
        return;
    }
    tonewick::exporter::ExportJob job = tonewick::forms::lessonRunExport(*run_);
    const QString name = isLesson(run_->lesson()) ? QStringLiteral("lesson-%1").arg(run_->lesson())
                                                  : QStringLiteral("own-characters");
    const QString target =
        tonewick::forms::askExportTarget(this, QDir::home().filePath(name), job.description);
    if (!target.isEmpty()) {
        emit exportRequested(target, job);
    }
}

void LessonsWindow::checkCopy() {
    if (!run_ || playing_ == Playing::Run) {
        return;
    }
    const std::string sent = run_->heardText();
    const CopyCheck check =
        tonewick::copy::checkCopy(sent, tonewick::loading::toEncoderText(ui.copyEdit->text()));
    const bool counts = isLesson(run_->lesson()) && run_->isComplete() && check.sentCount > 0;
    const bool unlocked = counts && store_->recordScore(run_->lesson(), check.accuracyPercent());
    refreshLessonList();
    ui.resultLabel->setText(verdict(check, unlocked) + tonewick::forms::uncheckedText(check));
    showCheck(check, sent);
    emit copyChecked(check, run_->lesson(), run_->characterWpm(), run_->effectiveWpm());
    sayMissedGroups(check, sent);
}

void LessonsWindow::showCheck(const CopyCheck& check, const std::string& sent) {
    ui.resultView->setHtml(copyCheckHtml(check, sent));
    // The score is read out with the result when the result takes the focus.
    ui.resultView->setAccessibleDescription(ui.resultLabel->text() + ' ' + resultDescription_);
    ui.resultView->setFocus();
}

// %1 of every verdict is the accuracy: "18 of 20 characters sent right: 90 %".
QString LessonsWindow::verdict(const CopyCheck& check, bool unlocked) const {
    const QString accuracy = tonewick::forms::accuracyText(check);
    const int lesson = run_->lesson();
    if (!run_->isComplete()) {
        //: %1 is how much was copied right ("18 of 20 characters sent right: 90 %")
        return tr("%1. The run was stopped, so it does not count for the lesson.").arg(accuracy);
    }
    if (!isLesson(lesson)) {
        //: %1 is how much was copied right, for the learner's own characters
        return tr("%1.").arg(accuracy);
    }
    if (!passes(check.accuracyPercent())) {
        //: %1 is how much was copied right, %2 the share that passes a lesson
        return tr("%1. Not passed yet: %2 % passes the lesson.").arg(accuracy).arg(kPassPercent);
    }
    if (unlocked) {
        return tr("%1. Passed: lesson %2 is unlocked.").arg(accuracy).arg(lesson + 1);
    }
    return lesson == kLessonCount ? tr("%1. Passed: that was the last lesson.").arg(accuracy)
                                  : tr("%1. Passed.").arg(accuracy);
}
