#include "app/program_windows.h"

#include "app/Unit1.h"
#include "course/group_generator.h"
#include "course/koch_course.h"
#include "course/lesson_progress.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "forms/lessons_window.h"
#include "forms/progress_window.h"
#include "forms/progress_wiring.h"
#include "forms/sending_window.h"
#include "progress/progress_service.h"
#include "settings/settings_store.h"

namespace tonewick::app {

ProgramWindows::ProgramWindows(playback::PlaybackEngine& engine, session::PlaybackSession& session,
                               progress::ProgressService& progress,
                               settings::SettingsStore& settings)
    : form1_(std::make_unique<TForm1>(engine, session)) {
    TForm1* const main = form1_.get();
    form2_ = new TForm2(main);
    form3_ = new TForm3(session, main);
    form4_ = new TForm4(session, main);
    // Until the record is open, the lessons' progress stays in the settings file.
    lessons_ = new LessonsWindow(
        session, std::make_shared<course::SettingsProgressStore>(settings.file()), main);
    progressWindow_ = new ProgressWindow(progress, main);
    // Groups of the lessons unlocked so far, drawn as a lesson draws them.
    LessonsWindow* const lessons = lessons_;
    sending_ = new SendingWindow(
        session,
        [lessons] {
            const std::string characters =
                course::lessonCharacters(lessons->progressStore().highestUnlockedLesson());
            course::GroupGenerator generator(
                characters, course::defaultWeights(characters),
                static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
            std::vector<std::string> groups;
            for (int i = 0; i < 10; ++i) {
                groups.push_back(generator.nextGroup(course::GroupLength::fixed(5)));
            }
            return course::joinGroups(groups);
        },
        main);
    QObject::connect(sending_, &SendingWindow::sendingChecked, &progress,
                     &progress::ProgressService::storeCheck);
    connectWindows();
    forms::connectProgress(*form4_, *lessons_, progress, settings, main);
}

ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::connectWindows() {
    form1_->setWindows(form2_, form3_, form4_);
    form1_->setLessonsWindow(lessons_);
    form1_->setProgressWindow(progressWindow_);
    form1_->setSendingWindow(sending_);
    QObject::connect(form2_, &TForm2::fileChosen, form1_.get(), &TForm1::openFile);
    QObject::connect(form1_.get(), &TForm1::fileLoadingChanged, form2_, &TForm2::setLoading);
}

std::vector<NamedWindow> ProgramWindows::named() const {
    return {{QStringLiteral("Form1"), form1_.get()}, {QStringLiteral("Form2"), form2_},
            {QStringLiteral("Form3"), form3_},       {QStringLiteral("Form4"), form4_},
            {QStringLiteral("Lessons"), lessons_},   {QStringLiteral("Progress"), progressWindow_},
            {QStringLiteral("Sending"), sending_}};
}

} // namespace tonewick::app
