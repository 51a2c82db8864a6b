#pragma once

#include "tone_analysis.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace tonewick::bench {

/// @brief Where a set of latencies lies: the median, and how far single ones stray from it.
struct Spread {
    std::size_t count = 0;
    double medianMs = 0;
    double p99DeviationMs = 0; ///< 99th percentile of |latency - median|
    double maxDeviationMs = 0;
};

Spread spreadOf(std::vector<double> valuesMs);

/// @brief Reads tone runs as Morse code: a tone under 4 ticks is a dit, longer a dah; a gap
/// under 4 ticks separates elements, under 14 characters, longer words.
std::string decodeMorse(const std::vector<analysis::ToneRun>& runs, double samplesPerTick);

/// @brief The largest sample-to-sample steps of one tone: in its steady middle, around its
/// onset and around its end.
struct EdgeSteps {
    float steady = 0;
    float onset = 0;
    float end = 0;
};

EdgeSteps edgeSteps(std::span<const float> samples, const analysis::ToneRun& run,
                    double sampleRate);

} // namespace tonewick::bench
