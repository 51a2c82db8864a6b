#pragma once

#include "band/random_source.h"

#include <cstdint>

namespace tonewick::band {

/// @brief Fading (QSB): a gain that follows the magnitude of low-passed complex Gaussian
/// noise, normalised to unit mean power, so that it is Rayleigh distributed. The noise is
/// drawn once a millisecond through two one-pole low-passes and the gain is interpolated
/// between, so it changes smoothly, never in a step.
class RayleighFading {
public:
    RayleighFading(double sampleRate, double fadeHz, std::uint64_t seed);

    /// @brief The lag at which the autocorrelation of the faded power falls to 1/e:
    /// 1 / (2 pi fade rate).
    static double correlationSeconds(double fadeHz);
    /// @brief Samples between two draws of the noise.
    int controlFrames() const { return controlFrames_; }

    /// @brief The gain of the next audio sample.
    float next();
    /// @brief The next envelope value at the draw rate (tests: its statistics).
    double nextControl();

private:
    RandomSource random_;
    int controlFrames_;
    double pole_;
    double scale_ = 1.0;
    double re1_ = 0.0, im1_ = 0.0, re2_ = 0.0, im2_ = 0.0;
    double from_ = 1.0;
    double to_ = 1.0;
    int step_ = 0;
};

} // namespace tonewick::band
