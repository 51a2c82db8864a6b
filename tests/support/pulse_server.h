#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <vector>

namespace tonewick::testing {

/// @brief A private PulseAudio server with one null sink, which this process's PulseAudio
/// clients reach (PULSE_SERVER), and a recorder of what the sink plays (its monitor).
class PulseServer {
public:
    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    /// @brief Starts the server and the recorder; false, with failure() saying why, when
    /// either does not come up.
    bool start();
    const QString& failure() const { return failure_; }
    /// @brief Stops the recorder: the sink's sound since start(), mono, 48 kHz.
    std::vector<float> stopRecording();
    /// @brief Ends the server as a crash (SIGKILL) or a stop (SIGTERM) would, and waits for
    /// it to go; its clients find it gone. start() brings up a new one on the same socket.
    void end(bool kill);

private:
    bool answers();

    // Its own name, never the application's: a module's arguments end at a blank, and a
    // window test's application is "Tonewick 2".
    QTemporaryDir folder_{QDir::tempPath() + QStringLiteral("/tonewick-pulse-XXXXXX")};
    QProcess server_;
    QProcess recorder_;
    QString failure_;
};

} // namespace tonewick::testing
