#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

namespace tonewick::testing {

/// @brief A JACK server of the test's own: the dummy driver, no real-time scheduling, a name
/// no running test uses. It is stopped by its process id when the object goes, whatever way
/// the test ends; it also dies with the test process.
class JackServer {
public:
    /// @brief @p periodFrames: frames per cycle at 48 kHz; a long period makes whatever
    /// depends on a later cycle fail every time instead of now and then.
    explicit JackServer(int periodFrames = 256);
    ~JackServer();
    JackServer(const JackServer&) = delete;
    JackServer& operator=(const JackServer&) = delete;

    /// @brief Waits until a client can connect; false if the server never came up.
    bool waitUntilReady(std::chrono::seconds limit);
    const std::string& name() const { return name_; }
    /// @brief Why the server is not running, when it is not.
    const std::string& failure() const { return failure_; }
    /// @brief Kills the server at once (SIGKILL), as a crash would, and waits for it.
    void killNow();
    /// @brief Stops the server where it stands (SIGSTOP), as a server that no longer answers;
    /// its clients' calls wait until resume().
    void pause();
    /// @brief Lets a paused server run on (SIGCONT).
    void resume();
    /// @brief What the server printed so far.
    std::string log() const;

private:
    void start();
    void stop();

    int periodFrames_;
    int nameIndex_ = 0;
    std::string name_;
    std::string logPath_;
    std::string failure_;
    pid_t pid_ = -1;
};

} // namespace tonewick::testing
