#pragma once

#include "playback/message_queue.h"
#include "playback/stream_clock.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tonewick::playback {

/// @brief The start of a process cycle, read at the start of its callback.
struct CycleStart {
    std::uint32_t firstFrame = 0; ///< the server's frame time of the cycle's first frame
    std::uint32_t frames = 0;     ///< frames in the cycle
    std::int64_t nowNs = 0;       ///< the steady clock as the callback begins
};

/// @brief A message due in the current cycle, at a frame offset within it.
struct DueMessage {
    std::uint32_t message = 0;
    std::uint32_t offset = 0;
};

/// @brief Places messages stamped with the steady clock on the frames of an audio server's
/// cycles. A StreamClock learns from the cycles' wake-ups where the server's frames lie on
/// the steady clock; a message sent at t goes to the frame of t one period and a small guard
/// later, so no message waits for a cycle boundary and every one keeps the same distance
/// from its sending. From a run's start marker to its end the clock's lead is held still
/// (StreamClock::holdLead): the port's frames carry the intervals of the sends, so the
/// wander of the earliest wake-ups must not move a note of the run; between runs it follows
/// them. The markers are taken, never written.
///
/// A message marked immediate (a keyed tone) goes instead to the first frame of the cycle
/// that takes it, or the earliest one not already used: a sidetone heard two periods late is
/// felt under the key. Either way nothing is written before a message sent earlier. The
/// server's frame times wrap around; the placement does not. Used only on the server's
/// process thread: no locks, no allocation.
class MidiCycleScheduler {
public:
    /// @brief The smallest lead is taken over some 375-500 ms: the earliest wake-ups of that
    /// long are steady to a frame on a busy machine, and a sound card's clock drifts from
    /// the system's by less than a frame in that time.
    static constexpr std::int64_t kLeadBucketNs = 125'000'000;

    explicit MidiCycleScheduler(double sampleRate)
        : sampleRate_(sampleRate), clock_(sampleRate, kLeadBucketNs) {}

    /// @brief A new cycle begins; what was not written in the last one is kept.
    void beginCycle(const CycleStart& cycle);
    /// @brief The server lost cycles: its frames moved against the clock, so what was
    /// learnt of their place is dropped and learnt again from the next cycle on.
    void restartClock();
    /// @brief Places @p message on its frame (see the class), or takes a run's marker; false
    /// when no room is left.
    bool place(const TimedMidiMessage& message);
    /// @brief The current cycle's first frame, counted without wrapping.
    std::int64_t cycleFirstFrame() const { return firstFrame_; }
    /// @brief The frame a message sent at @p sentNs is placed on (it may be past).
    std::int64_t onTimeFrame(std::int64_t sentNs) const { return clock_.onTimeSample(sentNs); }
    /// @brief The instant of sending that frame @p frame stands for.
    std::int64_t sentNsOf(std::int64_t frame) const { return clock_.sentNsOf(frame); }
    /// @brief The next message due in this cycle, in order of sending; a message whose
    /// frame has passed is written at once, never before one sent earlier.
    std::optional<DueMessage> nextDue();

private:
    struct Placed {
        std::uint32_t message = 0;
        std::int64_t frame = 0;
    };

    double sampleRate_;
    StreamClock clock_;
    std::array<Placed, MessageQueue::kCapacity> placed_{};
    std::size_t head_ = 0;
    std::size_t count_ = 0;
    std::uint32_t lastFrameTime_ = 0;
    std::int64_t firstFrame_ = 0; ///< the current cycle's first frame, never wrapping
    std::uint32_t frames_ = 0;
    std::uint32_t nextOffset_ = 0;
    std::int64_t lastPlaced_ = 0;
    bool started_ = false;
    bool inRun_ = false;
};

} // namespace tonewick::playback
