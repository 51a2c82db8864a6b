#pragma once

#include <jack/jack.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tonewick::bench {

/// @brief A JACK client that records the MIDI events reaching its input, each with its
/// frame, and the start of every cycle (its first frame and when the callback woke), so
/// that a send time can be put on the server's frames afterwards.
class JackMidiCapture {
public:
    struct Cycle {
        std::int64_t firstFrame = 0; ///< counted from the first recorded cycle, never wrapping
        std::int64_t wakeNs = 0;     ///< steady clock
    };
    struct Event {
        std::int64_t frame = 0; ///< on the same count as Cycle::firstFrame
        unsigned char status = 0;
    };

    JackMidiCapture() = default;
    ~JackMidiCapture();
    JackMidiCapture(const JackMidiCapture&) = delete;
    JackMidiCapture& operator=(const JackMidiCapture&) = delete;

    /// @brief Connects to the running server (never starts one); room for @p seconds.
    bool open(double seconds, std::string& error);
    /// @brief The full name of the input port, to connect an output to.
    std::string portName() const;
    void start() { recording_.store(true, std::memory_order_release); }
    void stop() { recording_.store(false, std::memory_order_release); }

    double sampleRate() const;
    std::uint32_t periodFrames() const;
    /// @brief What was recorded (read after stop()).
    std::vector<Cycle> cycles() const;
    std::vector<Event> events() const;
    /// @brief When the server reported lost cycles (steady clock, nanoseconds).
    std::vector<std::int64_t> xruns() const;

private:
    static int process(jack_nframes_t frames, void* self);
    static int xrun(void* self);
    void record(jack_nframes_t frames);

    jack_client_t* client_ = nullptr;
    jack_port_t* input_ = nullptr;
    std::vector<Cycle> cycles_;
    std::vector<Event> events_;
    std::atomic<std::size_t> cycleCount_{0};
    std::atomic<std::size_t> eventCount_{0};
    std::atomic<bool> recording_{false};
    jack_nframes_t lastFrameTime_ = 0;
    std::int64_t frameCount_ = 0;
    std::array<std::atomic<std::int64_t>, 1024> xrunTimes_{};
    std::atomic<std::size_t> xrunCount_{0};
};

} // namespace tonewick::bench
