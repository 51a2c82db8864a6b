#include "band/rayleigh_fading.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tonewick::band {
namespace {

// Through two equal one-poles of time constant T, the field's autocorrelation is
// (1 + t / T) e^(-t / T) and the power's its square; that square is 1/e at t = 1.3580 T.
constexpr double kLagOverTimeConstant = 1.3580;
// Flutter (auroral, or a signal off a moving scatterer) is a fade too quick to copy through.
constexpr double kFlutterHz = 10.0;

} // namespace

double RayleighFading::correlationSeconds(double fadeHz) {
    return 1.0 / (2.0 * std::numbers::pi * fadeHz);
}

double RayleighFading::fadeHz(Fading fading) {
    switch (fading) {
    case Fading::Slow:
        return 0.1;
    case Fading::Fast:
        return 1.0;
    case Fading::Flutter:
        return kFlutterHz;
    case Fading::Off:
        break;
    }
    return 0.0;
}

RayleighFading::RayleighFading(double sampleRate, double fadeHz, std::uint64_t seed,
                               std::uint64_t stream)
    : random_(seed, stream),
      controlFrames_(std::max(1, static_cast<int>(std::lround(sampleRate / 1000.0)))) {
    const double controlSeconds = controlFrames_ / sampleRate;
    const double timeConstant = correlationSeconds(fadeHz) / kLagOverTimeConstant;
    pole_ = std::exp(-controlSeconds / timeConstant);
    // Each component's variance through both filters: (1-a)^4 (1+a^2) / (1-a^2)^3 for unit
    // input; the power sums both components.
    const double a = pole_;
    const double variance = std::pow(1.0 - a, 4) * (1.0 + a * a) / std::pow(1.0 - a * a, 3);
    scale_ = 1.0 / std::sqrt(2.0 * variance);
    startStationary();
    to_ = nextControl();
    from_ = to_;
}

// For unit input the first filter's output has variance g^2 / (1 - a^2), the second's
// g^4 (1 + a^2) / (1 - a^2)^3 and their covariance g^3 / (1 - a^2)^2: drawn jointly, they
// hold what a fade long under way would.
void RayleighFading::startStationary() {
    const double a = pole_;
    const double g = 1.0 - a;
    const double first = g * g / (1.0 - a * a);
    const double second = std::pow(g, 4) * (1.0 + a * a) / std::pow(1.0 - a * a, 3);
    const double both = std::pow(g, 3) / std::pow(1.0 - a * a, 2);
    const double slope = both / first;
    const double rest = std::sqrt(std::max(0.0, second - slope * both));
    const auto draw = [&](double& x1, double& x2) {
        x1 = std::sqrt(first) * random_.gaussian();
        x2 = slope * x1 + rest * random_.gaussian();
    };
    draw(re1_, re2_);
    draw(im1_, im2_);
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
    float gain = 0.0F;
    fill(&gain, 1);
    return gain;
}

void RayleighFading::nextStretch() {
    step_ = 0;
    from_ = to_;
    to_ = nextControl();
    perStep_ = (to_ - from_) / controlFrames_;
}

void RayleighFading::fill(float* gains, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (step_ == controlFrames_) {
            nextStretch();
        }
        gains[i] = static_cast<float>(from_ + perStep_ * step_++);
    }
}

void RayleighFading::skip(std::int64_t frames) {
    while (frames > 0) {
        if (step_ == controlFrames_) {
            nextStretch();
        }
        const std::int64_t taken = std::min<std::int64_t>(frames, controlFrames_ - step_);
        step_ += static_cast<int>(taken);
        frames -= taken;
    }
}

} // namespace tonewick::band
