#pragma once

#include "playback/message_queue.h"
#include "playback/stream_clock.h"

#include <fluidsynth.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tonewick::playback {

/// @brief The audio thread's side of the built-in synthesizer. The driver asks it for each
/// buffer; it plays every message posted to it on the sample its StreamClock gives, so
/// that the time from a send to the sound stays the same whatever the buffer size, instead
/// of every message waiting for the next buffer to begin.
class TimedRenderer {
public:
    /// @brief The steady clock in nanoseconds (a stand-in in tests).
    using Clock = std::int64_t (*)();

    explicit TimedRenderer(fluid_synth_t* synth, Clock clock = &steadyNowNs)
        : synth_(synth), now_(clock) {}

    /// @brief From the sending thread: @p message, sent at @p sentNs on the steady clock.
    /// False when the queue is full.
    bool post(std::uint32_t message, std::int64_t sentNs);

    /// @brief The driver's callback (a fluid_audio_func_t; @p self is the renderer).
    static int render(void* self, int len, int nfx, float* fx[], int nout, float* out[]);

    static std::int64_t steadyNowNs();

private:
    struct Placed {
        std::uint32_t message = 0;
        std::int64_t sample = 0;
    };
    struct Buffers {
        int nfx = 0;
        float** fx = nullptr;
        int nout = 0;
        float** out = nullptr;
    };

    int renderBuffer(int len, const Buffers& buffers);
    void takeQueued();
    int renderPart(int offset, int frames, const Buffers& buffers);

    fluid_synth_t* synth_;
    Clock now_;
    MessageQueue queue_;
    std::optional<StreamClock> clock_;
    std::array<Placed, MessageQueue::kCapacity> placed_{};
    std::size_t placedHead_ = 0;
    std::size_t placedCount_ = 0;
    std::int64_t rendered_ = 0;
};

} // namespace tonewick::playback
