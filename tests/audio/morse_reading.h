#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tonewick::analysis {

/// @brief The envelope of the component at @p pitchHz: @p samples mixed down to it and
/// low-passed at @p bandwidthHz through a fourth-order Butterworth forwards and again
/// backwards, so that it lags nothing and a neighbour some bandwidths away is left out.
std::vector<float> envelopeAt(std::span<const float> samples, double sampleRate, double pitchHz,
                              double bandwidthHz);

/// @brief The envelope divided by its highest within @p window frames either side (a fading
/// signal's strength), that highest never taken under @p floor: 1 for a tone.
std::vector<float> againstLocalPeak(std::span<const float> envelope, std::int64_t window,
                                    float floor);

/// @brief Runs of ticks (tone or not, how many) read as the encoder makes them: a mark of up
/// to three ticks a dit, a gap of up to three inside a character, up to eight between
/// characters, longer between words. A code that is no character reads as "#".
std::string readTickRuns(const std::vector<std::pair<bool, int>>& runs);

/// @brief The first frame from @p from on where @p level passes one half; its size when none.
std::int64_t onsetOf(std::span<const float> level, std::int64_t from);

/// @brief Reads a keyed signal tick by tick: from the first frame after @p from where
/// @p level (1 for a tone) passes one half, less @p latency (the edge's way to half
/// amplitude), each tick of @p tickFrames is a tone when the middle half of it stands above
/// one half; the ticks' runs read by readTickRuns(), for @p ticks ticks.
std::string readTicks(std::span<const float> level, std::int64_t from, std::int64_t ticks,
                      double tickFrames, double latency);

} // namespace tonewick::analysis
