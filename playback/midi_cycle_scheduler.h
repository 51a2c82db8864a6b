#pragma once

#include "playback/message_queue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tonewick::playback {

/// @brief How a process cycle of an audio server lines up with the clocks, read at the start
/// of the cycle's callback.
struct CycleTiming {
    std::uint32_t firstFrame = 0; ///< the server's frame time of the cycle's first frame
    std::uint32_t frames = 0;     ///< frames in the cycle
    double firstFrameUs = 0;      ///< the server's (filtered) time of that frame
    double periodUs = 0;          ///< the server's estimate of the cycle's length
    double nowUs = 0;             ///< the server's clock now
    std::int64_t nowNs = 0;       ///< the steady clock now
};

/// @brief A message due in the current cycle, at a frame offset within it.
struct DueMessage {
    std::uint32_t message = 0;
    std::uint32_t offset = 0;
};

/// @brief Places messages stamped with the steady clock on the frames of an audio server's
/// cycles. A message sent at t goes to the frame the server's clock gives for t, one period
/// and a small guard later: the next cycle always begins after the send, so no message
/// waits for a cycle boundary, and every one keeps the same distance from its sending.
/// Frame times wrap around as the server's do. Used only on the server's process thread:
/// no locks, no allocation.
class MidiCycleScheduler {
public:
    /// @brief Room for a cycle that begins a little before the server's clock says.
    static constexpr double kGuardUs = 500.0;

    explicit MidiCycleScheduler(double sampleRate);

    /// @brief A new cycle begins; what was not written in the last one is kept.
    void beginCycle(const CycleTiming& cycle);
    /// @brief Places @p message on its frame; false when no room is left.
    bool place(const TimedMidiMessage& message);
    /// @brief The next message due in this cycle, in order of sending; a message whose
    /// frame has passed is written at once, never before one sent earlier.
    std::optional<DueMessage> nextDue();
    /// @brief The constant distance from a send to its frame: one period plus the guard.
    std::uint32_t latencyFrames() const { return cycle_.frames + guardFrames_; }

private:
    struct Placed {
        std::uint32_t message = 0;
        std::uint32_t frame = 0;
    };

    std::uint32_t frameFor(std::int64_t sentNs) const;

    std::uint32_t guardFrames_;
    CycleTiming cycle_;
    std::array<Placed, MessageQueue::kCapacity> placed_{};
    std::size_t head_ = 0;
    std::size_t count_ = 0;
    std::uint32_t lastFrame_ = 0;
    bool anyPlaced_ = false;
    std::uint32_t nextOffset_ = 0;
};

} // namespace tonewick::playback
