#pragma once

#include "band/spsc_ring.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tonewick::playback {

/// @brief The steady clock in nanoseconds: the clock every message's sending is told on.
inline std::int64_t steadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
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
