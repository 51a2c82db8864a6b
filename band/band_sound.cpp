#include "band/band_sound.h"

#include <cmath>

namespace tonewick::band {
namespace {

// The bandwidth the signal-to-noise ratio counts the noise in.
constexpr double kSnrBandwidthHz = 500.0;

} // namespace

BandSound::BandSound(double sampleRate, double toneHz, const BandConditions& band,
                     double toneAmplitude, std::uint64_t seed)
    : toneAmplitude_(toneAmplitude), noiseOn_(band.noise), snrDb_(band.snrDb) {
    if (band.qsb != Fading::Off) {
        fading_.emplace(sampleRate, RayleighFading::fadeHz(band.qsb), seed);
    }
    if (band.noise || band.qrn != Intensity::Off) {
        noise_.emplace(sampleRate, toneHz, band.filterHz, seed);
    }
    if (band.qrn != Intensity::Off) {
        crashes_.emplace(sampleRate, band.qrn, seed);
    }
    if (band.qrm != Intensity::Off) {
        stations_.emplace(OtherStations::Setup{sampleRate, toneHz, band.filterHz, band.qrm, seed});
    }
    setToneAmplitude(toneAmplitude);
}

void BandSound::setToneAmplitude(double amplitude) {
    toneAmplitude_ = amplitude;
    tonePower_ = amplitude * amplitude / 2.0;
    noiseDensity_ = noiseOn_ ? tonePower_ / (std::pow(10.0, snrDb_ / 10.0) * kSnrBandwidthHz) : 0.0;
}

float BandSound::noise() {
    if (!noise_) {
        return 0.0F;
    }
    double density = noiseDensity_;
    if (crashes_) {
        density += crashes_->next() * tonePower_ / kSnrBandwidthHz;
    }
    return noise_->next(density);
}

} // namespace tonewick::band
