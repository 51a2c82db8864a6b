#include "spectrum.h"

#include <cmath>
#include <numbers>

namespace tonewick::testing {

double windowedPower(std::span<const float> samples, double frequency, double sampleRate) {
    const auto n = static_cast<double>(samples.size());
    double re = 0.0;
    double im = 0.0;
    double windowSum = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i);
        const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * t / n);
        const double angle = 2.0 * std::numbers::pi * frequency * t / sampleRate;
        re += w * samples[i] * std::cos(angle);
        im -= w * samples[i] * std::sin(angle);
        windowSum += w;
    }
    return (re * re + im * im) / (windowSum * windowSum);
}

} // namespace tonewick::testing
