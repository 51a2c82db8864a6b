#pragma once

#include <jack/jack.h>

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace tonewick::testing {

/// @brief A JACK client that records what reaches its audio input, every frame of every
/// cycle from start() to stop() (a server in synchronous mode loses none), into room made
/// up front for @p seconds.
class JackAudioRecorder {
public:
    explicit JackAudioRecorder(double seconds);
    ~JackAudioRecorder();
    JackAudioRecorder(const JackAudioRecorder&) = delete;
    JackAudioRecorder& operator=(const JackAudioRecorder&) = delete;

    bool ok() const { return client_ != nullptr && input_ != nullptr; }
    /// @brief Connects the first audio output port whose name holds @p pattern (a regular
    /// expression, as JACK takes it) to the input; false when there is none yet.
    bool connectFrom(const std::string& pattern);
    void start() { recording_.store(true, std::memory_order_release); }
    void stop() { recording_.store(false, std::memory_order_release); }
    /// @brief The frames recorded (read after stop()).
    std::vector<float> samples() const;
    double sampleRate() const;

private:
    static int process(jack_nframes_t frames, void* self);

    jack_client_t* client_ = nullptr;
    jack_port_t* input_ = nullptr;
    std::vector<float> buffer_;
    std::atomic<std::size_t> count_{0};
    std::atomic<bool> recording_{false};
};

} // namespace tonewick::testing
