#include "band/rayleigh_fading.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tonewick::band {
namespace {

constexpr std::uint64_t kFadingStream = 2;
// Through two equal one-poles of time constant T, the field's autocorrelation is
// (1 + t / T) e^(-t / T) and the power's its square; that square is 1/e at t = 1.3580 T.
constexpr double kLagOverTimeConstant = 1.3580;
// Started this many time constants back, the filters hold what a fade long under way would.
constexpr double kWarmUpTimeConstants = 12.0;

} // namespace

double RayleighFading::correlationSeconds(double fadeHz) {
    return 1.0 / (2.0 * std::numbers::pi * fadeHz);
}

RayleighFading::RayleighFading(double sampleRate, double fadeHz, std::uint64_t seed)
    : random_(seed, kFadingStream),
      controlFrames_(std::max(1, static_cast<int>(std::lround(sampleRate / 1000.0)))) {
    const double controlSeconds = controlFrames_ / sampleRate;
    const double timeConstant = correlationSeconds(fadeHz) / kLagOverTimeConstant;
    pole_ = std::exp(-controlSeconds / timeConstant);
    // Each component's variance through both filters: (1-a)^4 (1+a^2) / (1-a^2)^3 for unit
    // input; the power sums both components.
    const double a = pole_;
    const double variance = std::pow(1.0 - a, 4) * (1.0 + a * a) / std::pow(1.0 - a * a, 3);
    scale_ = 1.0 / std::sqrt(2.0 * variance);
    const auto warmUp = static_cast<long>(kWarmUpTimeConstants * timeConstant / controlSeconds);
    for (long i = 0; i < warmUp; ++i) {
        nextControl();
    }
    to_ = nextControl();
    from_ = to_;
}

double RayleighFading::nextControl() {
    const double g = 1.0 - pole_;
    re1_ = pole_ * re1_ + g * random_.gaussian();
    im1_ = pole_ * im1_ + g * random_.gaussian();
    re2_ = pole_ * re2_ + g * re1_;
    im2_ = pole_ * im2_ + g * im1_;
    return scale_ * std::hypot(re2_, im2_);
}

float RayleighFading::next() {
    if (step_ == controlFrames_) {
        step_ = 0;
        from_ = to_;
        to_ = nextControl();
    }
    const double t = static_cast<double>(step_++) / controlFrames_;
    return static_cast<float>(from_ + (to_ - from_) * t);
}

} // namespace tonewick::band
