#include "app/file_loader.h"

#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <new>
#include <utility>

namespace tonewick::app {

namespace {

constexpr int kProgressSteps = 1000;

// Runs on the worker thread. Every failure becomes the text to show, since an exception
// cannot cross back to the window.
void loadOnWorker(QPromise<LoadOutcome>& promise, const FileLoader::LoadFunction& load,
                  const std::string& name) {
    promise.setProgressRange(0, kProgressSteps);
    const LoadProgress keepGoing = [&promise](double fraction) {
        promise.setProgressValue(static_cast<int>(fraction * kProgressSteps));
        return !promise.isCanceled();
    };
    LoadOutcome outcome;
    try {
        outcome.script = load(name, keepGoing);
    } catch (const std::bad_alloc&) {
        outcome.error = QStringLiteral("Out of memory");
    } catch (const std::exception& error) {
        outcome.error = QString::fromLocal8Bit(error.what());
    }
    if (!promise.isCanceled()) {
        promise.addResult(std::move(outcome));
    }
}

} // namespace

FileLoader::FileLoader(QWidget* window, LoadFunction load)
    : window_(window), load_(std::move(load)) {
    connect(&watcher_, &QFutureWatcher<LoadOutcome>::finished, this, &FileLoader::finish);
}

FileLoader::~FileLoader() {
    // A future whose result was taken is left unfinished: wait only for a running load.
    if (loading_) {
        watcher_.disconnect(this);
        watcher_.cancel();
        watcher_.waitForFinished();
    }
}

bool FileLoader::start(const QString& name, const morse::GapSpacing& spacing) {
    if (loading_) {
        return false;
    }
    loading_ = true;
    showProgress(name);
    LoadFunction load = load_;
    if (!load) {
        load = [spacing](const std::string& file, const LoadProgress& keepGoing) {
            return loadFileScript(file, keepGoing, spacing);
        };
    }
    watcher_.setFuture(
        QtConcurrent::run(loadOnWorker, std::move(load), QFile::encodeName(name).toStdString()));
    emit loadingChanged(true);
    return true;
}

void FileLoader::cancel() {
    if (loading_) {
        watcher_.cancel();
    }
}

std::string FileLoader::takeScript() {
    return std::exchange(script_, std::string());
}

void FileLoader::showProgress(const QString& name) {
    dialog_ = std::make_unique<QProgressDialog>(tr("Loading %1").arg(QFileInfo(name).fileName()),
                                                tr("Cancel"), 0, kProgressSteps, window_);
    dialog_->setWindowTitle(tr("Load File"));
    dialog_->setMinimumDuration(kProgressDelayMs);
    // Stop must stay within reach while a file loads: the dialog blocks no window.
    dialog_->setWindowModality(Qt::NonModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    connect(&watcher_, &QFutureWatcher<LoadOutcome>::progressValueChanged, dialog_.get(),
            &QProgressDialog::setValue);
    connect(dialog_.get(), &QProgressDialog::canceled, this, &FileLoader::cancel);
    dialog_->setValue(0);
}

void FileLoader::finish() {
    dialog_.reset();
    QFuture<LoadOutcome> future = watcher_.future();
    const bool cancelled = future.isCanceled() || future.resultCount() == 0;
    LoadOutcome outcome = cancelled ? LoadOutcome{} : future.takeResult();
    loading_ = false;
    emit loadingChanged(false);
    if (!outcome.error.isEmpty()) {
        emit failed(outcome.error);
    } else if (outcome.script) {
        script_ = std::move(*outcome.script);
        emit loaded();
    } else {
        emit this->cancelled();
    }
}

} // namespace tonewick::app
