#pragma once

#include "timed_output.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tonewick::bench {

/// @brief What one run through an audio server recorded, and how to place it in time.
struct Recording {
    std::vector<float> samples;
    double rate = 48000.0;
    /// @brief When frame @p frame was heard, in microseconds on some clock...
    std::function<double(std::size_t frame)> heardUs;
    /// @brief ...and when a message left the player, on the same clock.
    std::function<double(std::chrono::steady_clock::time_point)> sentUs;
    /// @brief Whether the server lost a cycle or was held up between the two instants
    /// (none: never).
    std::function<bool(double fromUs, double toUs)> stallBetween;
    /// @brief False when the recording's start is not known to the sample: then only the
    /// spread of the latencies means something, not their median.
    bool absolute = true;
};

/// @brief Pairs the recording's tones with the Note On and Note Off messages sent, prints
/// latency, jitter, edge steps and the decoded Morse for every tick length, and tells
/// whether every run decoded as @p text.
bool reportRuns(const Recording& recording, const std::vector<TimedMessage>& sent,
                const std::vector<int>& ticksMs, const std::string& text);

} // namespace tonewick::bench
