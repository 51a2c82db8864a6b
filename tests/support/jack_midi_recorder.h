#pragma once

#include <jack/jack.h>

#include <array>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace tonewick::testing {

/// @brief One MIDI event as the recorder received it.
struct ReceivedEvent {
    std::vector<unsigned char> bytes;
    std::chrono::steady_clock::time_point receivedAt; ///< the start of the cycle it came in
    jack_nframes_t frame = 0; ///< the server's frame time of the event (wraps around)
};

/// @brief A JACK client with MIDI input ports that records every event arriving at "in".
/// A spare input port is registered before it, so that "in" is listed after another port.
class JackMidiRecorder {
public:
    JackMidiRecorder();
    ~JackMidiRecorder();
    JackMidiRecorder(const JackMidiRecorder&) = delete;
    JackMidiRecorder& operator=(const JackMidiRecorder&) = delete;

    bool ok() const { return client_ != nullptr && input_ != nullptr; }
    /// @brief What JACK answered when the client opened.
    jack_status_t openStatus() const { return openStatus_; }
    /// @brief The full JACK name of the recording port.
    std::string portName() const;
    bool connected() const;
    /// @brief The events recorded so far (safe while the client runs).
    std::vector<ReceivedEvent> events() const;
    /// @brief When the server reported cycles it lost (xruns), on the steady clock.
    std::vector<std::chrono::steady_clock::time_point> xruns() const;
    /// @brief The server's frames per second.
    double sampleRate() const;

private:
    static int process(jack_nframes_t frames, void* self);
    static int xrun(void* self);
    static void shutdown(jack_status_t, const char*, void* self);
    void record(jack_nframes_t frames);

    struct Slot {
        std::array<unsigned char, 4> bytes{};
        std::size_t size = 0;
        std::chrono::steady_clock::time_point at;
        jack_nframes_t frame = 0;
    };
    static constexpr std::size_t kCapacity = 32768; // a minute of twenty stations

    jack_status_t openStatus_{};
    jack_client_t* client_ = nullptr;
    double sampleRate_ = 0.0;
    // A client of a server that died is closed at once, from a thread of its own: closed
    // later, it can wait forever on its own process thread.
    std::atomic<bool> closing_{false};
    std::atomic<bool> serverGone_{false};
    std::thread closer_;
    jack_port_t* spare_ = nullptr;
    jack_port_t* input_ = nullptr;
    std::array<Slot, kCapacity> slots_{};
    std::atomic<std::size_t> count_{0};
    std::array<std::atomic<std::chrono::steady_clock::rep>, 256> xrunTimes_{};
    std::atomic<std::size_t> xrunCount_{0};
};

} // namespace tonewick::testing
