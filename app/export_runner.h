#pragma once

#include "export/export_job.h"
#include "export/export_settings.h"
#include "morse/morse_encoder.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace tonewick::app {

/// @brief How an export on the worker thread ended: written, cancelled, or the error to show.
struct ExportOutcome {
    bool written = false;
    QString error;
};

/// @brief The settings an export from the windows uses: the speed slider's tick length, the
/// sound in use and the synthesizer level.
exporter::ExportSettings windowExportSettings(int tickMs, const playback::SoundSettings& sound,
                                              double levelDb = 0.0);

/// @brief Exports a script on a worker thread, so that no export is long enough to freeze a
/// window. An export that takes longer than about half a second shows a progress dialog
/// whose Cancel ends it, leaving nothing behind. One export runs at a time.
class ExportRunner : public QObject {
    Q_OBJECT
public:
    /// @brief @p window is the progress dialog's parent.
    explicit ExportRunner(QWidget* window);
    /// @brief Cancels a running export and waits for its worker.
    ~ExportRunner() override;

    /// @brief Starts exporting @p script to @p target; false, and nothing done, while an
    /// export runs.
    bool start(const QString& target, morse::SharedScript script,
               const exporter::ExportSettings& settings);
    /// @brief Starts exporting @p job's timeline to @p target, its answer key beside it once
    /// the file is written, the progress dialog naming what is written; false, and nothing
    /// done, while an export runs. The job's tags replace the settings' where it has any.
    bool start(const QString& target, exporter::ExportJob job,
               const exporter::ExportSettings& settings);
    /// @brief Ends a running export as the dialog's Cancel does.
    void cancel();
    bool isRunning() const { return running_; }
    /// @brief The progress dialog of the running export; null when none runs.
    QProgressDialog* progressDialog() const { return dialog_.get(); }

    static constexpr int kProgressDelayMs = 500;

signals:
    void written(const QString& target);
    void failed(const QString& message);
    void cancelled();
    void runningChanged(bool running);

private:
    void showProgress(const QString& target, const QString& description);
    void finish();

    QWidget* window_;
    QFutureWatcher<ExportOutcome> watcher_;
    std::unique_ptr<QProgressDialog> dialog_;
    QString target_;
    bool running_ = false;
};

} // namespace tonewick::app
