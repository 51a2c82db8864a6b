#include "playback/pulse_stream.h"

#include "timer/thread_timing.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tonewick::playback {
namespace {

constexpr int kChannels = 2;

std::uint32_t bytesOf(int frames) {
    return static_cast<std::uint32_t>(frames) * kChannels * sizeof(float);
}

} // namespace

std::unique_ptr<PulseStream> PulseStream::start(const PulseStreamSettings& settings,
                                                RenderBlock render, void* data,
                                                std::string& error) {
    pa_sample_spec format{};
    format.format = PA_SAMPLE_FLOAT32NE;
    format.channels = kChannels;
    format.rate = static_cast<std::uint32_t>(settings.sampleRate);
    // The queue is the whole latency (the client library asks the server to count its own
    // buffer in it); the server asks for more whenever a block's room is free.
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = bytesOf(settings.queuedFrames);
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = bytesOf(settings.blockFrames);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    int code = 0;
    pa_simple* connection = pa_simple_new(nullptr, "Tonewick", PA_STREAM_PLAYBACK, nullptr,
                                          "Morse tones", &format, nullptr, &buffer, &code);
    if (connection == nullptr) {
        error = pa_strerror(code);
        return nullptr;
    }
    return std::unique_ptr<PulseStream>(new PulseStream(connection, settings, render, data));
}

PulseStream::PulseStream(pa_simple* connection, const PulseStreamSettings& settings,
                         RenderBlock render, void* data)
    : connection_(connection), settings_(settings), render_(render), data_(data),
      thread_([this] { run(); }) {}

PulseStream::~PulseStream() {
    running_.store(false);
    thread_.join();
    pa_simple_free(connection_);
}

// Runs on the render thread: its buffers are made before the loop, nothing inside it
// allocates or waits on anything but the server's room for the next block.
void PulseStream::run() {
    if (settings_.realtimePriority > 0) {
        timer::raiseToRealTime(0, settings_.realtimePriority); // refused: stays as it is
    }
    const auto frames = static_cast<std::size_t>(settings_.blockFrames);
    std::vector<float> left(frames);
    std::vector<float> right(frames);
    std::vector<float> interleaved(frames * kChannels);
    float* channels[kChannels] = {left.data(), right.data()};
    while (running_.load(std::memory_order_relaxed)) {
        std::fill(left.begin(), left.end(), 0.0F);
        std::fill(right.begin(), right.end(), 0.0F);
        render_(data_, settings_.blockFrames, 0, nullptr, kChannels, channels);
        for (std::size_t i = 0; i < frames; ++i) {
            interleaved[kChannels * i] = left[i];
            interleaved[kChannels * i + 1] = right[i];
        }
        int code = 0;
        if (pa_simple_write(connection_, interleaved.data(), bytesOf(settings_.blockFrames),
                            &code) < 0) {
            break; // the server is gone: silence, as with a lost device
        }
    }
}

} // namespace tonewick::playback
