#include "forms/progress_wiring.h"

#include "app/error_display.h"
#include "forms/Unit4.h"
#include "progress/progress_service.h"

#include <QMessageBox>

namespace tonewick::forms {

namespace {

void tellNoRecord(QWidget* parent, const QString& message) {
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromLatin1(app::kApplicationTitle),
                                message, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

} // namespace

void connectProgress(TForm4& form4, progress::ProgressService& service, QWidget* messageParent) {
    QObject::connect(&form4, &TForm4::copyChecked, &service,
                     &progress::ProgressService::storeCheck);
    form4.setWeightsProvider(
        [&service](const std::string& characters) { return service.weightsFor(characters); });
    QObject::connect(
        &service, &progress::ProgressService::unavailable, messageParent,
        [messageParent](const QString& message) { tellNoRecord(messageParent, message); });
}

} // namespace tonewick::forms
