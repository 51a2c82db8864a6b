#pragma once

#include "morse/spacing.h"
#include "timer/thread_timing.h"

#include <chrono>
#include <vector>

/// @brief Times and key edges shared by the keyer, the decoder and the fist report.
namespace tonewick::sending {

/// @brief A moment on the steady clock, as time since its epoch. Key events carry the time
/// they arrived; the keyer's elements carry their deadlines.
using Time = std::chrono::nanoseconds;

/// @brief The key going down (tone on) or up (tone off) at a moment.
struct KeyEdge {
    bool down = false;
    Time time{};

    bool operator==(const KeyEdge&) const = default;
};

using KeyEdges = std::vector<KeyEdge>;

/// @brief A dit's length at @p wpm words per minute ("PARIS " is fifty dits): 1.2 s / WPM.
inline Time unitAt(double wpm) {
    return std::chrono::round<Time>(morse::ditLength(wpm));
}

/// @brief Seconds as a double, for the measures.
inline double seconds(Time time) {
    return std::chrono::duration<double>(time).count();
}

/// @brief Now on the steady clock, the clock every key event is timed by (the one the
/// timer and the outputs read, and the keyer's sleeps wait on).
inline Time steadyNow() {
    return Time(timer::monotonicNanoseconds());
}

} // namespace tonewick::sending
