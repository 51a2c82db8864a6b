#include "forms/progress_wiring.h"

#include "forms/Unit4.h"
#include "forms/error_display.h"
#include "forms/lesson_record.h"
#include "forms/lessons_window.h"
#include "progress/progress_service.h"
#include "settings/settings_store.h"

#include <QSettings>

namespace tonewick::forms {

namespace {

void connectLessons(LessonsWindow& lessons, progress::ProgressService& service,
                    const settings::SettingsStore& settings) {
    QObject::connect(&lessons, &LessonsWindow::copyChecked, &service,
                     [&service, &lessons](const copy::CopyCheck& check, int lesson,
                                          double characterWpm, double effectiveWpm) {
                         service.storeCheckFrom(
                             lessonCheckRecord(check, lesson, characterWpm, effectiveWpm),
                             &lessons);
                     });
    lessons.setWeightsProvider(
        [&service](const std::string& characters) { return lessonWeights(service, characters); });
    QObject::connect(&service, &progress::ProgressService::opened, &lessons,
                     [&service, file = settings.file()] {
                         service.moveLessonProgress(course::SettingsProgressStore::read(*file));
                     });
    QObject::connect(
        &service, &progress::ProgressService::lessonProgressMoved, &lessons,
        [&lessons, &service] {
            lessons.setProgressStore(std::make_shared<RecordProgressStore>(service));
        },
        Qt::SingleShotConnection);
}

} // namespace

void connectProgress(TForm4& form4, LessonsWindow& lessons, progress::ProgressService& service,
                     const settings::SettingsStore& settings, QWidget* messageParent) {
    connectLessons(lessons, service, settings);
    QObject::connect(&form4, &TForm4::copyChecked, &service,
                     [&service, &form4](const progress::CheckRecord& check) {
                         service.storeCheckFrom(check, &form4);
                     });
    form4.setWeightsProvider(
        [&service](const std::string& characters) { return service.weightsFor(characters); });
    QObject::connect(
        &service, &progress::ProgressService::unavailable, messageParent,
        [messageParent](const QString& message) { showNotice(message, messageParent); });
    tellUnstoredWrites(service, messageParent);
}

// Over the window whose write it was; over @p messageParent when none is known.
void tellUnstoredWrites(progress::ProgressService& service, QWidget* messageParent) {
    const auto tell = [messageParent](const QString& message, QObject* origin) {
        auto* window = qobject_cast<QWidget*>(origin);
        showNotice(message, window != nullptr ? window : messageParent);
    };
    QObject::connect(&service, &progress::ProgressService::writesHeld, messageParent, tell);
    QObject::connect(&service, &progress::ProgressService::writeLost, messageParent, tell);
}

} // namespace tonewick::forms
