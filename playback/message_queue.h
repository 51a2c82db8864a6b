#pragma once

#include "band/spsc_ring.h"
#include "timer/thread_timing.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tonewick::playback {

/// @brief The steady clock in nanoseconds: the clock every message's sending is told on,
/// the timer's ticks fall on and the keyer sleeps on (one clock, read in one place).
inline std::int64_t steadyNowNs() {
    return timer::monotonicNanoseconds();
}

/// @brief A MIDI message on its way to the audio thread, with the instant it was sent.
struct TimedMidiMessage {
    std::uint32_t message = 0;
    std::int64_t sentNs = 0; ///< steady clock, nanoseconds
    /// A keyed tone wants the earliest frame, not the constant distance from its sending.
    bool immediate = false;
};

/// @brief The queue from one sending thread to the audio (or process) thread: no locks and no
/// allocation on either side. push() belongs to the sender, front()/pop() to the receiver.
using MessageQueue = band::SpscRing<TimedMidiMessage, 256>;

} // namespace tonewick::playback
