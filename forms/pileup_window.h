#pragma once

#include "forms/file_load_progress.h"
#include "forms/pileup_setup.h"
#include "loading/file_loader.h"
#include "onair/logger_keyer.h"
#include "onair/pileup_run.h"
#include "pileup/cabrillo.h"
#include "pileup/caller_file.h"
#include "pileup/pileup_data.h"
#include "sending/keyer.h"
#include "ui_pileup_window.h"

#include <QFutureWatcher>
#include <QWidget>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QSettings;

namespace tonewick::keying {
class KeyingService;
struct MidiInputChoice;
} // namespace tonewick::keying
namespace tonewick::logger_link {
class LoggerLink;
}
namespace tonewick::session {
class PlaybackSession;
}

/// @brief What the Pile-up window is given: where the program's data files are, and how a run
/// reaches the sound (the learner's own sound and a way to set another).
struct PileUpResources {
    std::vector<std::string> dataFolders;
    tonewick::onair::RunSound sound;
};

/// @brief The Pile-up window: a contest's callers answering what the learner sends, by the
/// keys contest loggers have, a real key or paddles, or the learner's own logger over the
/// network keyer protocol; the log, checked against the callers' own logs at the end, the
/// score, the rate, the best runs, and the log as a Cabrillo file. Its set-up stays in the
/// settings. The run itself (onair::PileUpRun) has no window; this one shows it.
class PileUpWindow : public QWidget {
    Q_OBJECT
public:
    PileUpWindow(tonewick::session::PlaybackSession& session,
                 tonewick::keying::KeyingService& keying, PileUpResources resources,
                 std::shared_ptr<QSettings> settings, QWidget* parent = nullptr);
    ~PileUpWindow() override;

    /// @brief Whether the data files have been read (they are read off the GUI thread).
    bool dataReady() const { return data_ != nullptr; }
    bool runRunning() const { return run_ && run_->running(); }
    /// @brief The run under way or the last one; null before the first.
    const tonewick::onair::PileUpRun* run() const { return run_.get(); }
    const std::optional<tonewick::onair::RunResult>& lastResult() const { return lastResult_; }
    /// @brief The file the callers come from (a list or a log, as the set-up says).
    void setCallerFile(const QString& path);
    /// @brief The logger link's state as last told.
    const tonewick::logger_link::LinkState& loggerState() const { return loggerState_; }

    void startRun();
    void stopRun();
    /// @brief Writes the last run's log to @p path as a Cabrillo 3.0 file, on a worker;
    /// logExported() tells how it went.
    void exportLog(const QString& path);
    /// @brief Checks the Cabrillo log the learner's own logger wrote of the last run (@p path)
    /// against the callers' logs, on a worker; loggerLogChecked() tells how it went and the
    /// result shows as a run's does.
    void checkLoggerLog(const QString& path);
    /// @brief Shows the best runs of @p contest (a contest's id), lines in words.
    void showBestRuns(const QString& contest, const QStringList& lines);

signals:
    /// @brief A run ended (Stop, Escape, its time up, the window closed).
    void runEnded(const tonewick::onair::RunResult& result, int activity);
    /// @brief The best runs of @p contest are wanted (showBestRuns() answers).
    void bestRunsWanted(const QString& contest);
    /// @brief The export asked of exportLog() is done: an empty @p error when it was written.
    void logExported(const QString& path, const QString& error);
    void loggerLogChecked(const QString& error);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void loadData();
    void dataLoaded();
    void connectControls();
    void connectCallerReader();
    void rememberSetup();
    void stabilize();
    void chooseCallerFile();
    void chooseExportFile();
    void chooseLoggerLog();
    void loggerLogRead();
    void begin(std::optional<tonewick::pileup::CallerFile> file);
    std::unique_ptr<tonewick::pileup::CallerSource>
    callerSource(const tonewick::pileup::ExchangeDraw& draw,
                 std::optional<tonewick::pileup::CallerFile> file, std::uint64_t seed);
    tonewick::onair::RunSetup runSetup() const;
    void connectRun();
    void showFields();
    void syncFields(const tonewick::pileup::KeyOutcome& outcome);
    void fieldEdited(int index, const QString& text);
    void showStatus();
    void showSent(const QString& fresh);
    void addLogRow(const tonewick::pileup::LoggedQso& qso);
    void runFinished(const tonewick::onair::RunResult& result);
    void showResult();
    void tell(const QString& message);
    void applyLogger();
    void showLoggerState(const tonewick::logger_link::LinkState& state);
    bool runKey(QKeyEvent& key, QWidget* where);
    bool paddleKey(QKeyEvent& key, bool pressed);
    void releaseHeldKeys();
    QLineEdit* field(int index) const;
    int fieldCount() const;

    Ui::PileUpWindow ui;
    tonewick::session::PlaybackSession& session_;
    tonewick::keying::KeyingService& keying_;
    PileUpResources resources_;
    std::shared_ptr<QSettings> settings_;
    tonewick::forms::PileUpSetupForm setupForm_;
    std::shared_ptr<const tonewick::pileup::PileUpData> data_;
    QFutureWatcher<std::shared_ptr<const tonewick::pileup::PileUpData>> dataWatcher_;
    /// @brief Reads a callers' file on a worker, with progress and Cancel.
    tonewick::loading::FileLoader callerReader_;
    tonewick::forms::FileLoadProgress callerProgress_;
    std::unique_ptr<tonewick::onair::PileUpRun> run_;
    std::optional<tonewick::onair::RunResult> lastResult_;
    int lastActivity_ = 0;
    QStringList bestLines_;
    QString bestContest_;
    tonewick::onair::LoggerKeyer loggerKeyer_;
    std::unique_ptr<tonewick::logger_link::LoggerLink> link_;
    tonewick::logger_link::LinkState loggerState_;
    std::set<tonewick::sending::KeyInput> held_; ///< keyboard keys down as key or paddles
    QFutureWatcher<QString> exportWatcher_;
    QFutureWatcher<tonewick::pileup::CabrilloRead> loggerLogWatcher_;
    QString loggerLogPath_; ///< the logger's log being read
    QString exportPath_;
    bool shown_ = false;
};
