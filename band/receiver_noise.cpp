#include "band/receiver_noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tonewick::band {
namespace {
constexpr std::uint64_t kNoiseStream = 1;
}

double ReceiverNoise::passbandCentre(double toneHz, int filterHz) {
    return std::max(toneHz, kLowestPassHz + filterHz / 2.0);
}

ReceiverNoise::ReceiverNoise(double sampleRate, double toneHz, int filterHz, std::uint64_t seed)
    : sampleRate_(sampleRate), random_(seed, kNoiseStream), inPhase_(sampleRate, filterHz / 2.0),
      quadrature_(sampleRate, filterHz / 2.0),
      phaseStep_(2.0 * std::numbers::pi * passbandCentre(toneHz, filterHz) / sampleRate) {}

// Each of the two components, of variance v, low-passed to B / 2 and mixed up, gives a band
// B wide holding v B / fs: a one-sided density of v / fs.
float ReceiverNoise::next(double density) {
    const double deviation = std::sqrt(density * sampleRate_);
    const double i = inPhase_.process(deviation * random_.gaussian());
    const double q = quadrature_.process(deviation * random_.gaussian());
    const double out = i * std::cos(phase_) - q * std::sin(phase_);
    phase_ += phaseStep_;
    if (phase_ >= 2.0 * std::numbers::pi) {
        phase_ -= 2.0 * std::numbers::pi;
    }
    return static_cast<float>(out);
}

} // namespace tonewick::band
