#include "app/program_windows.h"

#include "app/Unit1.h"
#include "course/group_generator.h"
#include "course/koch_course.h"
#include "course/lesson_progress_store.h"
#include "course/seeded_draw.h"
#include "course/word_list.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "forms/data_folders.h"
#include "forms/drill_wiring.h"
#include "forms/error_display.h"
#include "forms/lessons_window.h"
#include "forms/pileup_window.h"
#include "forms/pileup_wiring.h"
#include "forms/progress_window.h"
#include "forms/progress_wiring.h"
#include "forms/qso_window.h"
#include "forms/recognition_window.h"
#include "forms/sending_window.h"
#include "forms/sprint_window.h"
#include "keying/keying_service.h"
#include "playback/playback_engine.h"
#include "progress/progress_service.h"
#include "limits/limits.h"
#include "settings/settings_store.h"
#include "speech/spoken_answers.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tonewick::app {

namespace {

// "New groups" in the Sending window: ten groups, as many as a line of the text box shows.
constexpr int kSendingGroups = 10;

} // namespace

ProgramWindows::ProgramWindows(playback::PlaybackEngine& engine, session::PlaybackSession& session,
                               progress::ProgressService& progress,
                               settings::SettingsStore& settings)
    : keying_(std::make_unique<keying::KeyingService>(engine)),
      form1_(std::make_unique<TForm1>(engine, session)) {
    TForm1* const main = form1_.get();
    form2_ = new TForm2(main);
    form3_ = new TForm3(session, main);
    form4_ = new TForm4(session, main);
    // Until the record is open, the lessons' progress stays in the settings file.
    lessons_ = new LessonsWindow(
        session, std::make_shared<course::SettingsProgressStore>(settings.file()), main);
    progressWindow_ = new ProgressWindow(progress, main);
    // The drills after the lessons draw from the characters the lessons have unlocked.
    auto unlocked = [lessons = lessons_] {
        return course::lessonCharacters(
            std::clamp(lessons->progressStore().highestUnlockedLesson(), 1, course::kLessonCount));
    };
    // Groups of the lessons unlocked so far, drawn as a lesson draws them.
    sending_ = new SendingWindow(
        session, *keying_,
        [unlocked] {
            const std::string characters = unlocked();
            course::GroupGenerator generator(characters, course::defaultWeights(characters),
                                             course::freshSeed());
            std::vector<std::string> groups;
            for (int i = 0; i < kSendingGroups; ++i) {
                groups.push_back(generator.nextGroup(
                    course::GroupLength::fixed(settings::limits::groupLength.initial)));
            }
            return course::joinGroups(groups);
        },
        main);
    QObject::connect(sending_, &SendingWindow::sendingChecked, &progress,
                     [&progress, sending = sending_](const progress::CheckRecord& check) {
                         progress.storeCheckFrom(check, sending);
                     });
    // A sprint item at its own pitch: the user's sound with the note moved, back to the user's
    // own at the end of the attempt.
    auto shiftPitch = [&engine, main](int semitones) {
        playback::SoundSettings sound = main->userSettings().sound;
        sound.note = std::clamp(sound.note + semitones, settings::limits::note.low,
                                settings::limits::note.high);
        // The click-free tone is pitched in Hz; it moves by the same interval.
        const double shiftedHz = sound.tone.pitchHz * std::exp2(semitones / 12.0);
        sound.tone.pitchHz =
            std::clamp(static_cast<int>(std::lround(shiftedHz)), settings::limits::toneHz.low,
                       settings::limits::toneHz.high);
        engine.setSound(sound);
    };
    sprint_ = new SprintWindow(
        session,
        {forms::programDataFolders(), std::string(course::kScowlFolder), unlocked, shiftPitch},
        settings.file(), main);
    recognition_ = new RecognitionWindow(session, unlocked, settings.file(), main);
    form1_->setChoicesFile(settings.file());
    answers_ = std::make_unique<speech::SpokenAnswers>(
        session, [main] { return main->userSettings().speech; }, forms::programDataFolders());
    // The partner and the stations of a QSO sound on the band's station voices, off the
    // user's own pitch.
    auto partnerVoice = std::make_unique<forms::StationPartnerVoice>(
        session, [main] { return double(main->userSettings().sound.tone.pitchHz); });
    qso_ = new QsoWindow(session, *keying_, std::move(partnerVoice), forms::programDataFolders(),
                         main);
    QObject::connect(qso_, &QsoWindow::qsoChecked, &progress,
                     [&progress, qso = qso_](const progress::QsoRecord& record) {
                         progress.storeQsoFrom(record, qso);
                     });
    makePileUp(engine, session, progress, settings);
    listWindows();
    connectWindows();
    tellSettingsNotWritten(settings);
    connectSpokenAnswers();
    forms::connectProgress(*form4_, *lessons_, progress, settings, main);
    forms::connectDrillRecord(*sprint_, *recognition_, progress, session);
}

ProgramWindows::~ProgramWindows() = default;

// A window added here is shown by its menu command, has its place kept and is walked by the
// keyboard test.
void ProgramWindows::listWindows() {
    windows_ = {{QStringLiteral("Form1"), form1_.get(), {}},
                {QStringLiteral("Form2"), form2_, QStringLiteral("Open1")},
                {QStringLiteral("Form3"), form3_, QStringLiteral("Typing1")},
                {QStringLiteral("Form4"), form4_, QStringLiteral("Random1")},
                {QStringLiteral("Lessons"), lessons_, QStringLiteral("Lessons1")},
                {QStringLiteral("Progress"), progressWindow_, QStringLiteral("Progress1")},
                {QStringLiteral("Sending"), sending_, QStringLiteral("Sending1")},
                {QStringLiteral("Sprint"), sprint_, QStringLiteral("Sprint1")},
                {QStringLiteral("Recognition"), recognition_, QStringLiteral("Recognition1")},
                {QStringLiteral("PileUp"), pileUp_, QStringLiteral("PileUp1")},
                {QStringLiteral("Qso"), qso_, QStringLiteral("Qso1")}};
}

void ProgramWindows::connectWindows() {
    for (const ProgramWindow& window : windows_) {
        if (!window.menuCommand.isEmpty()) {
            form1_->setMenuWindow(window.menuCommand, window.window);
        }
    }
    QObject::connect(form2_, &TForm2::fileChosen, form1_.get(), &TForm1::openFile);
    QObject::connect(form1_.get(), &TForm1::fileLoadingChanged, form2_, &TForm2::setLoading);
    // The drills' last runs go through the main window's one export runner and sound.
    QObject::connect(lessons_, &LessonsWindow::exportRequested, form1_.get(), &TForm1::exportJob);
    QObject::connect(sprint_, &SprintWindow::exportRequested, form1_.get(), &TForm1::exportJob);
    QObject::connect(recognition_, &RecognitionWindow::exportRequested, form1_.get(),
                     &TForm1::exportJob);
}

// A run sounds the user's own sound with its pitch and band, and the user's again after it.
void ProgramWindows::makePileUp(playback::PlaybackEngine& engine, session::PlaybackSession& session,
                                progress::ProgressService& progress,
                                settings::SettingsStore& settings) {
    TForm1* const main = form1_.get();
    onair::RunSound sound{[main] { return main->userSettings().sound; },
                          [&engine](const playback::SoundSettings& s) { engine.setSound(s); }};
    pileUp_ = new PileUpWindow(session, *keying_, {forms::programDataFolders(), std::move(sound)},
                               settings.file(), main);
    forms::connectPileUpRecord(*pileUp_, progress);
}

// Said in the main window once, without stopping anything, and on standard error, where it
// is still seen when the failing write is the one at the end.
void ProgramWindows::tellSettingsNotWritten(settings::SettingsStore& settings) {
    settings.whenWriteFails([main = QPointer<TForm1>(form1_.get())](const QString& message) {
        std::fprintf(stderr, "tonewick: %s\n", message.toLocal8Bit().constData());
        if (main) {
            forms::showNotice(message, main);
        }
    });
}

// The drills say their answers with the one voice; the main window's Stop stops it too.
void ProgramWindows::connectSpokenAnswers() {
    lessons_->setSpokenAnswers(answers_.get());
    sprint_->setSpokenAnswers(answers_.get());
    recognition_->setSpokenAnswers(answers_.get());
    QObject::connect(form1_->Button5(), &QPushButton::clicked, answers_.get(),
                     [answers = answers_.get()] { answers->stop(answers->speaking()); });
}

std::vector<NamedWindow> ProgramWindows::named() const {
    std::vector<NamedWindow> named;
    for (const ProgramWindow& window : windows_) {
        named.emplace_back(window.name, window.window);
    }
    return named;
}

} // namespace tonewick::app
