#include "band/lowpass.h"

#include <cmath>
#include <numbers>

namespace tonewick::band {
namespace {

// The quality factors of a fourth-order Butterworth's two pole pairs.
constexpr double kQ1 = 0.54119610014619698;
constexpr double kQ2 = 1.3065629648763766;

} // namespace

double Lowpass4::gainDb(double hz, double cutoffHz) {
    constexpr int kOrder = 4;
    return -10.0 * std::log10(1.0 + std::pow(hz / cutoffHz, 2 * kOrder));
}

double Lowpass4::Section::process(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
}

Lowpass4::Lowpass4(double sampleRate, double cutoffHz) {
    const double w = 2.0 * std::numbers::pi * cutoffHz / sampleRate;
    const auto design = [w](double q) {
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        Section s;
        s.b0 = (1.0 - std::cos(w)) / 2.0 / a0;
        s.b1 = (1.0 - std::cos(w)) / a0;
        s.b2 = s.b0;
        s.a1 = -2.0 * std::cos(w) / a0;
        s.a2 = (1.0 - alpha) / a0;
        return s;
    };
    first_ = design(kQ1);
    second_ = design(kQ2);
}

double Lowpass4::process(double x) {
    return second_.process(first_.process(x));
}

} // namespace tonewick::band
