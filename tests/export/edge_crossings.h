#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace tonewick::testing {

/// Where a keyed sine of @p pitchHz passes half its steady amplitude, rising and falling, to
/// a fraction of a sample. The sine's phase and amplitude come from @p steadyFrom, where it
/// sounds steadily for @p steadyLength samples; each sample is then divided by the sine
/// where the sine is at least 0.7 of its peak, and the crossings interpolated.
struct EdgeCrossings {
    std::vector<double> rising;
    std::vector<double> falling;
};

EdgeCrossings halfAmplitudeCrossings(std::span<const float> samples, double pitchHz,
                                     double sampleRate, std::size_t steadyFrom,
                                     std::size_t steadyLength);

} // namespace tonewick::testing
