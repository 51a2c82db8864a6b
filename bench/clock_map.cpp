/*
 * Reads both clocks together at each end of a measurement and converts times by the offset on the
 * straight line between the two readings. Both calibrations belong before toJackUs().
 */
#include "clock_map.h"

#include <jack/jack.h>

#include <limits>

namespace tonewick::bench {
namespace {

double steadyUs(std::chrono::steady_clock::time_point at) {
    return std::chrono::duration<double, std::micro>(at.time_since_epoch()).count();
}

} // namespace

// The reading taken between the two closest steady-clock readings is the least disturbed.
ClockMap::Pair ClockMap::sample() {
    Pair best;
    double narrowest = std::numeric_limits<double>::max();
    for (int attempt = 0; attempt < 200; ++attempt) {
        const auto before = std::chrono::steady_clock::now();
        const jack_time_t jack = jack_get_time();
        const auto after = std::chrono::steady_clock::now();
        const double width = steadyUs(after) - steadyUs(before);
        if (width < narrowest) {
            narrowest = width;
            // JACK's time was read somewhere between the two steady readings, so pairing it with
            // their midpoint limits the error to half the width.
            best = {(steadyUs(before) + steadyUs(after)) / 2.0, static_cast<double>(jack)};
        }
    }
    return best;
}

double ClockMap::toJackUs(std::chrono::steady_clock::time_point at) const {
    const double steady = steadyUs(at);
    const double span = end_.steadyUs - start_.steadyUs;
    const double fraction = span > 0 ? (steady - start_.steadyUs) / span : 0.0;
    // With offsets of 100 at the start and 300 at the end, a time a quarter of the way along gets
    // 150. Times outside the span are extrapolated; without a positive span the start offset is
    // used.
    const double offset =
        (start_.jackUs - start_.steadyUs) +
        fraction * ((end_.jackUs - end_.steadyUs) - (start_.jackUs - start_.steadyUs));
    return steady + offset;
}

} // namespace tonewick::bench
