#pragma once

#include "band/band_settings.h"
#include "band/other_stations.h"
#include "band/rayleigh_fading.h"
#include "band/receiver_noise.h"
#include "band/static_crashes.h"

#include <cstdint>
#include <optional>

namespace tonewick::band {

/// @brief The band around the tone during a run: noise through the receiver filter, static,
/// fading and the other stations' choice of who comes when. Made on a normal thread from
/// the band conditions and one seed; each part draws from its own stream of it, so turning
/// one on leaves the others' numbers as they were.
class BandSound {
public:
    BandSound(double sampleRate, double toneHz, const BandConditions& band, double toneAmplitude,
              std::uint64_t seed);

    /// @brief The tone's peak, which the noise's and the other stations' levels follow.
    void setToneAmplitude(double amplitude);
    /// @brief The other stations' level against the first start's tone.
    double stationsGain() const { return toneAmplitude_ / kToneAmplitude; }

    bool fades() const { return fading_.has_value(); }
    /// @brief The next fading gain (1 without fading).
    float fading() { return fading_ ? fading_->next() : 1.0F; }
    /// @brief The next sample of noise and static (0 without either).
    float noise();
    OtherStations* stations() { return stations_ ? &*stations_ : nullptr; }

private:
    double toneAmplitude_;
    double tonePower_ = 0.0;
    bool noiseOn_;
    int snrDb_;
    std::optional<RayleighFading> fading_;
    std::optional<ReceiverNoise> noise_;
    std::optional<StaticCrashes> crashes_;
    std::optional<OtherStations> stations_;
    double noiseDensity_ = 0.0;
};

} // namespace tonewick::band
