#pragma once

#include "band/lowpass.h"
#include "band/random_source.h"

#include <cstdint>

namespace tonewick::band {

/// @brief The lowest frequency the receiver filter passes; a wide filter on a low tone
/// begins here instead of centring on the tone.
inline constexpr double kLowestPassHz = 50.0;

/// @brief White noise as the receiver's filter lets it through: complex noise low-passed to
/// half the bandwidth and moved up to the passband's centre, so that the passband is flat
/// around the tone with unity gain whatever its width.
class ReceiverNoise {
public:
    ReceiverNoise(double sampleRate, double toneHz, int filterHz, std::uint64_t seed);
    /// @brief The passband's centre: the tone's pitch, unless the filter would reach below
    /// kLowestPassHz.
    static double passbandCentre(double toneHz, int filterHz);
    /// @brief The receiver filter's gain in dB at @p audioHz, its passband set for @p toneHz:
    /// what a station at that pitch loses through the filter the noise comes through.
    static double passbandGainDb(double audioHz, double toneHz, int filterHz);
    /// @brief The next sample of noise whose one-sided power density in the passband is
    /// @p density (power per hertz).
    float next(double density);

private:
    double sampleRate_;
    RandomSource random_;
    Lowpass4 inPhase_;
    Lowpass4 quadrature_;
    // The mixing oscillator as a turning phasor, its length set right now and then.
    double cos_ = 1.0;
    double sin_ = 0.0;
    double stepCos_;
    double stepSin_;
    int sinceNormalised_ = 0;
};

} // namespace tonewick::band
