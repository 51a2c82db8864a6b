#pragma once

#include <jack/jack.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tonewick::bench {

/// @brief A JACK client that records what reaches its input port, with the server's time of
/// every cycle, so each recorded frame can be placed on the server's clock.
class JackCapture {
public:
    JackCapture() = default;
    ~JackCapture();
    JackCapture(const JackCapture&) = delete;
    JackCapture& operator=(const JackCapture&) = delete;

    /// @brief Connects to the running server (never starts one); room for @p seconds.
    bool open(double seconds, std::string& error);
    /// @brief Connects @p sourcePort (e.g. "Tonewick:left") to the recording input.
    bool connectFrom(const std::string& sourcePort, std::string& error);
    void start() { recording_.store(true, std::memory_order_release); }
    void stop() { recording_.store(false, std::memory_order_release); }

    double sampleRate() const;
    /// @brief Frames from the server's cycle start to the speaker, on the playback ports.
    std::uint32_t playbackLatencyFrames(const std::string& port) const;
    /// @brief The frames recorded so far (read after stop()).
    std::vector<float> samples() const;
    /// @brief How a recorded frame is put on the server's clock.
    enum class FrameClock {
        /// The server's filtered cycle times. The filter takes seconds to settle after the
        /// server loses a cycle.
        Filtered,
        /// The instant the capture's cycle actually began (the server's raw clock, read in
        /// the callback): no filter, but the wake-up jitter of each cycle.
        Wake,
        /// The lower envelope of the wake-ups: a frame is placed at its distance in the stream
        /// from the earliest-waking cycles within about 100 ms. Late wake-ups do not move it;
        /// a lost cycle moves the frames after it, as it moves the stream.
        Envelope,
    };
    /// @brief The server's time (microseconds, jack_get_time()'s clock) of frame @p frame;
    /// 0 before the first recorded cycle.
    double frameTimeUs(std::size_t frame, FrameClock clock) const;
    int xruns() const { return xruns_.load(); }
    /// @brief Whether a cycle between @p fromUs and @p toUs (server clock) began more than
    /// half a period late: the machine held the server up without the server losing a cycle.
    bool stalledBetween(double fromUs, double toUs) const;
    /// @brief Whether an xrun was reported between @p fromUs and @p toUs (server clock).
    bool xrunBetween(double fromUs, double toUs) const;
    jack_client_t* client() const { return client_; }

private:
    struct Cycle {
        std::size_t firstFrame = 0;
        jack_time_t startUs = 0;
        jack_time_t wakeUs = 0;
        float periodUs = 0;
        std::uint32_t frames = 0;
    };

    static int process(jack_nframes_t frames, void* self);
    static int xrun(void* self);
    void record(jack_nframes_t frames);
    double leadUs(std::ptrdiff_t index) const;
    double envelopeLeadUs(std::ptrdiff_t index) const;

    jack_client_t* client_ = nullptr;
    jack_port_t* input_ = nullptr;
    double usPerFrame_ = 0;
    std::vector<float> buffer_;
    std::vector<Cycle> cycles_;
    std::atomic<std::size_t> frameCount_{0};
    std::atomic<std::size_t> cycleCount_{0};
    std::atomic<bool> recording_{false};
    std::atomic<int> xruns_{0};
    std::array<std::atomic<jack_time_t>, 4096> xrunTimes_{};
};

} // namespace tonewick::bench
