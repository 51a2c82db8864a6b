#pragma once

#include "band/band_settings.h"
#include "band/random_source.h"

#include <cstdint>

namespace tonewick::band {

/// @brief Static (QRN): crashes at random times, each a jump in the noise that dies away in
/// milliseconds, heavy static in bursts of several. next() gives the crash's power at each
/// sample against the tone's, counted in 500 Hz as the noise is; the receiver's noise
/// carries it, so a crash is band-limited as the noise is.
class StaticCrashes {
public:
    StaticCrashes(double sampleRate, Intensity intensity, std::uint64_t seed);
    double next();

private:
    struct Character {
        double meanGapSeconds;
        double lowDb, highDb;
        double shortestDecaySeconds, longestDecaySeconds;
        int mostInBurst;
    };
    void startCrash();
    std::int64_t frames(double seconds) const;

    double sampleRate_;
    Character character_;
    RandomSource random_;
    std::int64_t untilNext_ = 0;
    int burstLeft_ = 0;
    double amplitude_ = 0.0;
    double decay_ = 0.0;
};

} // namespace tonewick::band
