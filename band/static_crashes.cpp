/*
 * Keeps a countdown to the next crash and one decaying amplitude, which next() squares into power
 * and must be called once per sample to keep time. Each crash draws its own strength, its decay
 * and the gap to its successor, and the constructor draws the first gap.
 */
#include "band/static_crashes.h"

#include <cmath>

namespace tonewick::band {
namespace {

constexpr std::uint64_t kStaticStream = 3;
// The gap between two crashes of one burst.
constexpr double kBurstGapLow = 0.005;
constexpr double kBurstGapHigh = 0.06;

} // namespace

StaticCrashes::StaticCrashes(double sampleRate, Intensity intensity, std::uint64_t seed)
    : sampleRate_(sampleRate),
      character_(intensity == Intensity::Heavy ? Character{0.8, -3.0, 12.0, 0.005, 0.08, 5}
                                               : Character{2.5, -9.0, 4.0, 0.003, 0.04, 2}),
      random_(seed, kStaticStream) {
    untilNext_ = frames(random_.exponential(character_.meanGapSeconds));
}

std::int64_t StaticCrashes::frames(double seconds) const {
    return static_cast<std::int64_t>(seconds * sampleRate_);
}

void StaticCrashes::startCrash() {
    const double peakDb = random_.uniform(character_.lowDb, character_.highDb);
    const double decaySeconds =
        random_.uniform(character_.shortestDecaySeconds, character_.longestDecaySeconds);
    // Adds to what is left of earlier crashes, so close ones pile up: 12 dB adds about 3.98. The
    // new decay then governs the whole sum.
    amplitude_ += std::pow(10.0, peakDb / 20.0);
    decay_ = std::exp(-1.0 / (decaySeconds * sampleRate_));
    if (burstLeft_ == 0) {
        burstLeft_ = random_.below(character_.mostInBurst) + 1;
    }
    // burstLeft_ now counts the crashes still to follow in this burst; at 0 the long random gap
    // comes next.
    --burstLeft_;
    untilNext_ = burstLeft_ > 0 ? frames(random_.uniform(kBurstGapLow, kBurstGapHigh))
                                : frames(random_.exponential(character_.meanGapSeconds));
}

double StaticCrashes::next() {
    // A gap of 3 lets three samples pass and starts the crash on the fourth; a gap cut down to 0
    // starts it on the very next one.
    if (untilNext_-- <= 0) {
        startCrash();
    }
    const double power = amplitude_ * amplitude_;
    amplitude_ *= decay_;
    return power;
}

} // namespace tonewick::band
