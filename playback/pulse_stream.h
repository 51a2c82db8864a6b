#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

struct pa_simple;

namespace tonewick::playback {

/// @brief Renders one block: a fluid_audio_func_t (@p out holds the left and right buffer).
using RenderBlock = int (*)(void* data, int len, int nfx, float* fx[], int nout, float* out[]);

/// @brief How the stream to the sound server is cut.
struct PulseStreamSettings {
    double sampleRate = 48000.0;
    /// Frames rendered and handed over at a time: the stream is topped up this often.
    int blockFrames = 256;
    /// Frames the server keeps queued ahead of the speaker, its and ours together: the
    /// output latency, and how long the render thread may be held up before the sound breaks.
    int queuedFrames = 1920;
    /// SCHED_FIFO priority of the render thread where the system allows it; 0: none.
    int realtimePriority = 0;
};

/// @brief The built-in synthesizer's own stream to a PulseAudio server. FluidSynth's driver
/// asks the server to queue a single period and renders a whole period at a time, so a
/// stream that can't lose its sound to a short stall has a long period and renders late;
/// here small blocks keep a deep queue topped up instead, for the same latency.
class PulseStream {
public:
    /// @brief Connects to the server and starts rendering; nullptr with @p error set when
    /// no server takes the stream.
    static std::unique_ptr<PulseStream> start(const PulseStreamSettings& settings,
                                              RenderBlock render, void* data, std::string& error);
    /// @brief Stops rendering and leaves the server at once, without playing out the queue.
    ~PulseStream();
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

private:
    PulseStream(pa_simple* connection, const PulseStreamSettings& settings, RenderBlock render,
                void* data);
    void run();

    pa_simple* connection_;
    PulseStreamSettings settings_;
    RenderBlock render_;
    void* data_;
    std::atomic_bool running_{true};
    std::thread thread_;
};

} // namespace tonewick::playback
