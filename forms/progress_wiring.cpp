#include "forms/progress_wiring.h"

#include "forms/Unit4.h"
#include "forms/error_display.h"
#include "forms/lesson_record.h"
#include "forms/lessons_window.h"
#include "progress/progress_service.h"
#include "settings/settings_store.h"

#include <QSettings>

#include <QMessageBox>

namespace tonewick::forms {

namespace {

void tellNoRecord(QWidget* parent, const QString& message) {
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromLatin1(forms::kApplicationTitle),
                                message, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void connectLessons(LessonsWindow& lessons, progress::ProgressService& service,
                    const settings::SettingsStore& settings) {
    QObject::connect(&lessons, &LessonsWindow::copyChecked, &service,
                     [&service](const copy::CopyCheck& check, int lesson, double characterWpm,
                                double effectiveWpm) {
                         service.storeCheck(
                             lessonCheckRecord(check, lesson, characterWpm, effectiveWpm));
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
                     &progress::ProgressService::storeCheck);
    form4.setWeightsProvider(
        [&service](const std::string& characters) { return service.weightsFor(characters); });
    QObject::connect(
        &service, &progress::ProgressService::unavailable, messageParent,
        [messageParent](const QString& message) { tellNoRecord(messageParent, message); });
}

} // namespace tonewick::forms
