#include "app/export_runner.h"

#include "export/answer_key.h"
#include "export/script_export.h"
#include "l10n/error_words.h"

#include <QFileInfo>
#include <QProgressDialog>
#include <QPromise>
#include <QSettings>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <new>

namespace tonewick::app {
namespace {

constexpr int kProgressSteps = 1000;

// Runs on the worker thread. Every failure becomes the text to show: an exception cannot
// cross back to the window.
void exportOnWorker(QPromise<ExportOutcome>& promise, const QString& target,
                    const exporter::ExportJob& job, const exporter::ExportSettings& settings) {
    promise.setProgressRange(0, kProgressSteps);
    // What the job prepares takes the first part of the bar, the file the rest.
    const auto keepGoing = [&promise](double from, double to) {
        return exporter::ExportProgress([&promise, from, to](double fraction) {
            promise.setProgressValue(
                static_cast<int>((from + fraction * (to - from)) * kProgressSteps));
            return !promise.isCanceled();
        });
    };
    const double prepared = job.prepareTimeline ? job.preparedShare : 0.0;
    ExportOutcome outcome;
    try {
        std::optional<exporter::ExportTimeline> made;
        if (job.prepareTimeline) {
            made = job.prepareTimeline(keepGoing(0.0, prepared));
            if (!made) {
                promise.addResult(outcome);
                return;
            }
        }
        outcome.written = exporter::exportTimeline(target, made ? *made : job.timeline, settings,
                                                   keepGoing(prepared, 1.0));
        if (outcome.written && !job.answerKey.isEmpty()) {
            exporter::writeAnswerKey(target, job.answerKey);
        }
    } catch (const std::exception& error) {
        outcome.error = l10n::errorText(error);
    }
    promise.addResult(outcome);
}

} // namespace

exporter::ExportSettings windowExportSettings(int tickMs, const playback::SoundSettings& sound,
                                              double levelDb) {
    exporter::ExportSettings settings;
    settings.tickMs = tickMs;
    settings.sound = sound;
    settings.levelDb = levelDb;
    return settings;
}

ExportRunner::ExportRunner(QWidget* window) : window_(window) {
    connect(&watcher_, &QFutureWatcher<ExportOutcome>::finished, this, &ExportRunner::finish);
}

ExportRunner::~ExportRunner() {
    if (running_) {
        watcher_.disconnect(this);
        watcher_.cancel();
        watcher_.waitForFinished();
    }
}

bool ExportRunner::start(const QString& target, morse::SharedScript script,
                         const exporter::ExportSettings& settings) {
    if (!script) {
        return false;
    }
    exporter::ExportJob job;
    job.timeline = exporter::scriptTimeline(std::move(script), settings.tickMs);
    return start(target, std::move(job), settings);
}

// The job and the settings go to the worker as copies; the script and clips they hold are
// shared and never changed, so the windows may play or load others meanwhile.
bool ExportRunner::start(const QString& target, exporter::ExportJob job,
                         const exporter::ExportSettings& settings) {
    if (running_) {
        return false;
    }
    running_ = true;
    target_ = target;
    showProgress(target, job.description);
    exporter::ExportSettings withTags = settings;
    if (!job.tags.isEmpty()) {
        withTags.tags = job.tags;
    }
    watcher_.setFuture(QtConcurrent::run(exportOnWorker, target, std::move(job), withTags));
    emit runningChanged(true);
    return true;
}

void ExportRunner::cancel() {
    if (running_) {
        watcher_.cancel();
    }
}

void ExportRunner::showProgress(const QString& target, const QString& description) {
    const QString name = QFileInfo(target).fileName();
    //: %1 is the file written
    QString label = tr("Exporting %1").arg(name);
    if (!description.isEmpty()) {
        //: %1 is what is exported ("the loaded file cq.txt"), %2 the file written
        label = tr("Exporting %1 to %2").arg(description, name);
    }
    dialog_ = std::make_unique<QProgressDialog>(label, tr("Cancel"), 0, kProgressSteps, window_);
    dialog_->setWindowTitle(tr("Export"));
    dialog_->setMinimumDuration(kProgressDelayMs);
    // Play and Stop stay within reach while a file is written: the dialog blocks no window.
    dialog_->setWindowModality(Qt::NonModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    connect(&watcher_, &QFutureWatcher<ExportOutcome>::progressValueChanged, dialog_.get(),
            &QProgressDialog::setValue);
    connect(dialog_.get(), &QProgressDialog::canceled, this, &ExportRunner::cancel);
    dialog_->setValue(0);
}

// A cancelled future holds no result: the worker's outcome is dropped, and what it wrote
// was removed on the way out.
void ExportRunner::finish() {
    dialog_.reset();
    QFuture<ExportOutcome> future = watcher_.future();
    const ExportOutcome outcome = future.resultCount() > 0 ? future.resultAt(0) : ExportOutcome{};
    running_ = false;
    emit runningChanged(false);
    if (!outcome.error.isEmpty()) {
        emit failed(outcome.error);
    } else if (outcome.written) {
        emit written(target_);
    } else {
        emit cancelled();
    }
}

} // namespace tonewick::app
