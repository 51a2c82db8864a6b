#include "band/sound_engine.h"

#include <algorithm>
#include <cmath>

namespace tonewick::band {
namespace {

// The bandwidth the signal-to-noise ratio counts the noise in.
constexpr double kSnrBandwidthHz = 500.0;
// The band comes in and goes out over this time, so Play and Stop don't click.
constexpr double kRunRampSeconds = 0.01;

constexpr int kFirstStartVelocity = settings::limits::velocity.initial;
constexpr double kLoudestPeak = 0.95;

} // namespace

double fadeRateHz(Fading fading) {
    return fading == Fading::Fast ? 1.0 : 0.1;
}

double toneAmplitudeFor(int velocity) {
    return std::min(kLoudestPeak, kToneAmplitude * velocity / kFirstStartVelocity);
}

SoundEngine::SoundEngine(const EngineSetup& setup)
    : setup_(setup), tonePower_(setup.toneAmplitude * setup.toneAmplitude / 2.0),
      runStep_(1.0 / (kRunRampSeconds * setup.sampleRate)) {
    const double toneHz = setup.tone.pitchHz;
    if (setup.clickFreeTone) {
        sine_.emplace(setup.sampleRate, toneHz, setup.tone.riseMs, setup.toneAmplitude);
    }
    const BandConditions& band = setup.band;
    if (band.qsb != Fading::Off) {
        fading_.emplace(setup.sampleRate, fadeRateHz(band.qsb), setup.seed);
    }
    if (band.noise || band.qrn != Intensity::Off) {
        noise_.emplace(setup.sampleRate, toneHz, band.filterHz, setup.seed);
    }
    if (band.noise) {
        noiseDensity_ = tonePower_ / (std::pow(10.0, band.snrDb / 10.0) * kSnrBandwidthHz);
    }
    if (band.qrn != Intensity::Off) {
        crashes_.emplace(setup.sampleRate, band.qrn, setup.seed);
    }
    if (band.qrm != Intensity::Off) {
        stations_.emplace(OtherStations::Setup{setup.sampleRate, toneHz, band.filterHz, band.qrm,
                                               setup.toneAmplitude, setup.seed});
    }
}

void SoundEngine::keyDown() {
    if (sine_) {
        sine_->keyDown();
    }
}

void SoundEngine::keyUp() {
    if (sine_) {
        sine_->keyUp();
    }
}

void SoundEngine::setRunActive(bool active) {
    runTarget_ = active ? 1.0 : 0.0;
}

int SoundEngine::toneLatencyFrames() const {
    return sine_ ? static_cast<int>(std::lround(sine_->latencyFrames())) : 0;
}

float SoundEngine::bandSample() {
    double density = noiseDensity_;
    if (crashes_) {
        density += crashes_->next() * tonePower_ / kSnrBandwidthHz;
    }
    float sample = noise_ ? noise_->next(density) : 0.0F;
    if (stations_) {
        sample += stations_->next();
    }
    return sample;
}

// Outside a run (and once its ramp is done) the band is not computed at all: a sidetone
// between runs costs nothing more than the tone.
void SoundEngine::process(float* left, float* right, int frames) {
    if (!isActive()) {
        return;
    }
    for (int i = 0; i < frames; ++i) {
        if (runLevel_ != runTarget_) {
            runLevel_ = runLevel_ < runTarget_ ? std::min(runTarget_, runLevel_ + runStep_)
                                               : std::max(runTarget_, runLevel_ - runStep_);
        }
        const float tone = sine_ ? sine_->next() : 0.0F;
        float gain = 1.0F;
        float band = 0.0F;
        if (runLevel_ > 0.0) {
            const double fade = fading_ ? fading_->next() : 1.0;
            gain = static_cast<float>(1.0 + runLevel_ * (fade - 1.0));
            band = static_cast<float>(runLevel_) * bandSample();
        }
        left[i] = (left[i] + tone) * gain + band;
        right[i] = (right[i] + tone) * gain + band;
    }
}

} // namespace tonewick::band
