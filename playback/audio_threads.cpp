#include "playback/audio_threads.h"

#include "timer/thread_timing.h"

#include <filesystem>
#include <fstream>

namespace tonewick::playback {
namespace {

// The PulseAudio client library's event loop thread: it writes what the driver hands to
// the stream into the server's socket and wakes the driver when the stream has room.
constexpr const char* kSoundServerThread = "threaded-ml";

std::string threadName(const std::filesystem::path& task) {
    std::ifstream comm(task / "comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

} // namespace

int usualPeriodSize(const std::string& driver) {
    return driver == "pulseaudio" ? 1024 : 256;
}

int raiseSoundServerThreads(int priority) {
    std::error_code error;
    int raised = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        if (threadName(task.path()) == kSoundServerThread &&
            timer::raiseToRealTime(static_cast<pid_t>(std::stol(task.path().filename().string())),
                                   priority)) {
            ++raised;
        }
    }
    return raised;
}

} // namespace tonewick::playback
