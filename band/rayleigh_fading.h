#pragma once

#include "band/band_settings.h"
#include "band/random_source.h"

#include <cstdint>

namespace tonewick::band {

/// @brief Fading (QSB): a gain that follows the magnitude of low-passed complex Gaussian
/// noise, normalised to unit mean power, so that it is Rayleigh distributed. The noise is
/// drawn once a millisecond through two one-pole low-passes and the gain is interpolated
/// between, so it changes smoothly, never in a step. The filters start in their stationary
/// state, drawn at once, so making one costs a few draws: a station's fading may begin on
/// the audio thread.
class RayleighFading {
public:
    /// @brief @p stream tells apart fadings of one seed (the band's, each station's).
    RayleighFading(double sampleRate, double fadeHz, std::uint64_t seed,
                   std::uint64_t stream = kBandStream);

    /// @brief The random stream of the band's own fading.
    static constexpr std::uint64_t kBandStream = 2;
    /// @brief The fade rate of each kind of fading (Off: none).
    static double fadeHz(Fading fading);
    /// @brief A station's rate: its own when it has one (@p ownHz above 0), else its kind's.
    static double fadeHz(Fading fading, double ownHz) {
        return ownHz > 0.0 ? ownHz : fadeHz(fading);
    }

    /// @brief The lag at which the autocorrelation of the faded power falls to 1/e:
    /// 1 / (2 pi fade rate).
    static double correlationSeconds(double fadeHz);
    /// @brief Samples between two draws of the noise.
    int controlFrames() const { return controlFrames_; }

    /// @brief The gain of the next audio sample.
    float next();
    /// @brief The gains of the next @p frames audio samples.
    void fill(float* gains, int frames);
    /// @brief Passes over @p frames audio samples, as fill() would, at a draw a millisecond.
    void skip(std::int64_t frames);
    /// @brief The next envelope value at the draw rate (tests: its statistics).
    double nextControl();

private:
    void startStationary();
    void nextStretch();

    RandomSource random_;
    int controlFrames_;
    double pole_;
    double scale_ = 1.0;
    double re1_ = 0.0, im1_ = 0.0, re2_ = 0.0, im2_ = 0.0;
    double from_ = 1.0;
    double to_ = 1.0;
    double perStep_ = 0.0; ///< from one audio sample to the next
    int step_ = 0;
};

} // namespace tonewick::band
