#include "forms/file_load_progress.h"

#include "loading/file_loader.h"

#include <QFileInfo>
#include <QProgressDialog>

namespace tonewick::forms {

FileLoadProgress::FileLoadProgress(loading::FileLoader& loader, QWidget* window, QString title)
    : loader_(loader), window_(window), title_(std::move(title)) {
    connect(&loader_, &loading::FileLoader::started, this, &FileLoadProgress::show);
    connect(&loader_, &loading::FileLoader::loadingChanged, this, [this](bool loading) {
        if (!loading) {
            dialog_.reset();
        }
    });
}

FileLoadProgress::~FileLoadProgress() = default;

void FileLoadProgress::show(const QString& name) {
    dialog_ = std::make_unique<QProgressDialog>(tr("Loading %1").arg(QFileInfo(name).fileName()),
                                                tr("Cancel"), 0,
                                                loading::FileLoader::kProgressSteps, window_);
    dialog_->setWindowTitle(title_);
    dialog_->setMinimumDuration(kDelayMs);
    dialog_->setWindowModality(Qt::NonModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    connect(&loader_, &loading::FileLoader::progressChanged, dialog_.get(),
            &QProgressDialog::setValue);
    connect(dialog_.get(), &QProgressDialog::canceled, &loader_, &loading::FileLoader::cancel);
    dialog_->setValue(0);
}

} // namespace tonewick::forms
