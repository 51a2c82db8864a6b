#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace tonewick::test {

/// A FIFO whose writer comes late. A reader that waits for a writer blocks until then; after
/// @p writerAfter (or when this object goes) a writer opens it and goes at once, so a reader
/// that waited gets an empty file and a test that should have seen a refusal fails instead of
/// hanging.
class LateFifo {
public:
    explicit LateFifo(std::string path,
                      std::chrono::milliseconds writerAfter = std::chrono::seconds(20))
        : path_(std::move(path)) {
        ::mkfifo(path_.c_str(), 0600);
        writer_ = std::thread([this, writerAfter] {
            const auto deadline = std::chrono::steady_clock::now() + writerAfter;
            while (!done_ && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            ::close(::open(path_.c_str(), O_WRONLY | O_NONBLOCK));
        });
    }
    ~LateFifo() {
        done_ = true;
        writer_.join();
    }
    LateFifo(const LateFifo&) = delete;
    LateFifo& operator=(const LateFifo&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::atomic<bool> done_{false};
    std::thread writer_;
};

} // namespace tonewick::test
