#include "loading/file_loader.h"

#include "l10n/error_words.h"

#include <QFile>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <new>
#include <utility>

namespace tonewick::loading {

namespace {

// Runs on the worker thread. Every failure becomes the text to show, since an exception
// cannot cross back to the thread that asked.
void loadOnWorker(QPromise<LoadOutcome>& promise, const FileLoader::LoadFunction& load,
                  const std::string& name) {
    promise.setProgressRange(0, FileLoader::kProgressSteps);
    const LoadProgress keepGoing = [&promise](double fraction) {
        promise.setProgressValue(static_cast<int>(fraction * FileLoader::kProgressSteps));
        return !promise.isCanceled();
    };
    LoadOutcome outcome;
    try {
        outcome.script = load(name, keepGoing);
    } catch (const std::exception& error) {
        outcome.error = l10n::errorText(error);
    }
    if (!promise.isCanceled()) {
        promise.addResult(std::move(outcome));
    }
}

} // namespace

FileLoader::FileLoader(LoadFunction load, QObject* parent)
    : QObject(parent), load_(std::move(load)) {
    connect(&watcher_, &QFutureWatcher<LoadOutcome>::finished, this, &FileLoader::finish);
    connect(&watcher_, &QFutureWatcher<LoadOutcome>::progressValueChanged, this,
            &FileLoader::progressChanged);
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
    LoadFunction load = load_;
    if (!load) {
        load = [spacing](const std::string& file, const LoadProgress& keepGoing) {
            return loadFileScript(file, keepGoing, spacing);
        };
    }
    return start(name, std::move(load));
}

bool FileLoader::start(const QString& name, LoadFunction load) {
    if (loading_) {
        return false;
    }
    loading_ = true;
    emit started(name);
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

void FileLoader::finish() {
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

} // namespace tonewick::loading
