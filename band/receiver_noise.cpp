#include "band/receiver_noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tonewick::band {
namespace {
constexpr std::uint64_t kNoiseStream = 1;
constexpr int kNormaliseEvery = 1024;
} // namespace

double ReceiverNoise::passbandCentre(double toneHz, int filterHz) {
    return std::max(toneHz, kLowestPassHz + filterHz / 2.0);
}

double ReceiverNoise::passbandGainDb(double audioHz, double toneHz, int filterHz) {
    return Lowpass4::gainDb(std::abs(audioHz - passbandCentre(toneHz, filterHz)), filterHz / 2.0);
}

ReceiverNoise::ReceiverNoise(double sampleRate, double toneHz, int filterHz, std::uint64_t seed)
    : sampleRate_(sampleRate), random_(seed, kNoiseStream), inPhase_(sampleRate, filterHz / 2.0),
      quadrature_(sampleRate, filterHz / 2.0),
      stepCos_(std::cos(2.0 * std::numbers::pi * passbandCentre(toneHz, filterHz) / sampleRate)),
      stepSin_(std::sin(2.0 * std::numbers::pi * passbandCentre(toneHz, filterHz) / sampleRate)) {}

// Each of the two components, of variance v, low-passed to B / 2 and mixed up, gives a band
// B wide holding v B / fs: a one-sided density of v / fs.
float ReceiverNoise::next(double density) {
    const double deviation = std::sqrt(density * sampleRate_);
    const double i = inPhase_.process(deviation * random_.gaussian());
    const double q = quadrature_.process(deviation * random_.gaussian());
    const double out = i * cos_ - q * sin_;
    const double turnedCos = cos_ * stepCos_ - sin_ * stepSin_;
    sin_ = sin_ * stepCos_ + cos_ * stepSin_;
    cos_ = turnedCos;
    if (++sinceNormalised_ == kNormaliseEvery) {
        sinceNormalised_ = 0;
        const double length = std::hypot(cos_, sin_);
        cos_ /= length;
        sin_ /= length;
    }
    return static_cast<float>(out);
}

} // namespace tonewick::band
