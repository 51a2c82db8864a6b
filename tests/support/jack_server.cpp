#include "support/jack_server.h"

#include <jack/jack.h>

#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace tonewick::testing {

namespace {

void ignoreJackMessage(const char*) {}

// A busy machine can hold a client up for a while. In its default mode the server then
// goes on without that client, and the MIDI of that cycle is lost; in synchronous mode it
// waits for the graph (up to the timeout), so a late cycle is late but complete.
[[noreturn]] void runServer(const std::string& name, const std::string& logPath, int periodFrames) {
    // The server must not outlive a test that crashes.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    const std::string period = std::to_string(periodFrames);
    execlp("jackd", "jackd", "-n", name.c_str(), "--no-realtime", "--sync", "--timeout", "10000",
           "-d", "dummy", "-r", "48000", "-p", period.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

bool exited(pid_t pid, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// JACK keeps a machine-wide registry of eight servers, and frees an entry only when a server
// of the same name starts after the one registered under it has died. A server killed
// outright (a test of a crash, a test itself killed) leaves its entry behind, so names are
// taken from a small set, in turn: the next start under a dead server's name frees its entry,
// where a name of its own for every test would fill the registry for good.
constexpr int kServerNames = 4;

std::string serverName(int index) {
    return "tonewick-test-" + std::to_string(index);
}

} // namespace

JackServer::JackServer(int periodFrames) : periodFrames_(periodFrames) {
    setenv("JACK_NO_START_SERVER", "1", 1);
    setenv("JACK_NO_AUDIO_RESERVATION", "1", 1);
    jack_set_error_function(ignoreJackMessage);
    jack_set_info_function(ignoreJackMessage);
    start();
}

void JackServer::start() {
    name_ = serverName(nameIndex_);
    logPath_ =
        (std::filesystem::temp_directory_path() / (name_ + "-" + std::to_string(getpid()) + ".log"))
            .string();
    // Every JACK client of this process, the player's included, talks to this server.
    setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
    pid_ = fork();
    if (pid_ == 0) {
        runServer(name_, logPath_, periodFrames_);
    }
    if (pid_ < 0) {
        failure_ = "cannot start a process for jackd";
    }
}

JackServer::~JackServer() {
    stop();
    std::error_code ignored;
    std::filesystem::remove(logPath_, ignored);
}

std::string JackServer::log() const {
    std::ifstream file(logPath_);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool JackServer::waitUntilReady(std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            // Another test's server runs under this name: the next one is tried.
            if (++nameIndex_ < kServerNames) {
                std::error_code ignored;
                std::filesystem::remove(logPath_, ignored);
                start();
                continue;
            }
            failure_ = "jackd ended at start-up (is jackd2 installed?): " + log();
            return false;
        }
        jack_status_t openStatus{};
        if (jack_client_t* probe = jack_client_open("probe", JackNoStartServer, &openStatus)) {
            jack_client_close(probe);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (failure_.empty()) {
        failure_ = "jackd did not answer in time";
    }
    return false;
}

void JackServer::killNow() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

void JackServer::pause() {
    if (pid_ > 0) {
        ::kill(pid_, SIGSTOP);
    }
}

void JackServer::resume() {
    if (pid_ > 0) {
        ::kill(pid_, SIGCONT);
    }
}

void JackServer::stop() {
    if (pid_ <= 0) {
        return;
    }
    kill(pid_, SIGTERM);
    kill(pid_, SIGCONT); // a paused server acts on the SIGTERM only once it runs
    if (!exited(pid_, std::chrono::seconds(5))) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
}

} // namespace tonewick::testing
