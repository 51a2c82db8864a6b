#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;
class QWidget;

namespace tonewick::app {

/// @brief Turns SIGTERM, SIGINT and SIGHUP (logout, shutdown, `kill`, Ctrl+C in a terminal)
/// into a Qt signal on the GUI thread, so that the program can end as it does when its main
/// window is closed: the note silenced, the output closed, the playback thread ended.
///
/// The signal handler only writes the signal's number into a pipe (an async-signal-safe
/// call); a socket notifier reads it in the event loop. One instance per process, made
/// after the application object and kept until the end, so that a signal that comes while
/// the program is already ending waits in the pipe instead of killing it.
class QuitSignals final : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// @brief On a signal, closes @p mainWindow as the user would and ends every event loop
    /// (a modal dialog's too) with exit code 0.
    void quitWith(QWidget& mainWindow);

signals:
    void received(int signalNumber);

private:
    void readPipe();

    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previous_[3] = {};
};

} // namespace tonewick::app
