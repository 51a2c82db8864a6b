#include "band/rayleigh_fading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using tonewick::band::RayleighFading;

constexpr double kRate = 48000.0;

struct FadeCase {
    const char* name;
    double fadeHz;
};
constexpr FadeCase kCases[] = {{"slow", 0.1}, {"fast", 1.0}};

// Envelope values @p spacing draws apart.
std::vector<double> draws(RayleighFading& fading, int count, int spacing) {
    std::vector<double> out;
    for (int i = 0; i < count; ++i) {
        for (int j = 1; j < spacing; ++j) {
            fading.nextControl();
        }
        out.push_back(fading.nextControl());
    }
    return out;
}

// Kolmogorov-Smirnov against Rayleigh of unit mean power, F(r) = 1 - exp(-r^2), on draws
// three correlation times apart (nearly independent): below the 1 % critical value.
TEST(RayleighFading, EnvelopePassesKolmogorovSmirnovAgainstRayleigh) {
    for (const FadeCase c : kCases) {
        RayleighFading fading(kRate, c.fadeHz, 99);
        const double drawsPerSecond = kRate / fading.controlFrames();
        const int spacing =
            static_cast<int>(3.0 * RayleighFading::correlationSeconds(c.fadeHz) * drawsPerSecond);
        std::vector<double> sample = draws(fading, 1500, spacing);
        std::sort(sample.begin(), sample.end());
        double largest = 0.0;
        const auto n = static_cast<double>(sample.size());
        for (std::size_t i = 0; i < sample.size(); ++i) {
            const double f = 1.0 - std::exp(-sample[i] * sample[i]);
            largest = std::max({largest, std::abs(f - i / n), std::abs(f - (i + 1) / n)});
        }
        EXPECT_LT(largest, 1.63 / std::sqrt(n)) << c.name;
        double power = 0.0;
        for (const double r : sample) {
            power += r * r / n;
        }
        EXPECT_NEAR(power, 1.0, 0.1) << c.name << ": mean power";
    }
}

// The lag at which the power's autocorrelation falls to 1/e follows the fade rate.
TEST(RayleighFading, CorrelationTimeFollowsTheFadeRateWithinTwentyPercent) {
    for (const FadeCase c : kCases) {
        RayleighFading fading(kRate, c.fadeHz, 5);
        const double expected = RayleighFading::correlationSeconds(c.fadeHz);
        // About a hundred values per correlation time, for two thousand of them.
        const double drawSeconds = fading.controlFrames() / kRate;
        const int spacing = std::max(1, static_cast<int>(expected / 100.0 / drawSeconds));
        const std::vector<double> envelope = draws(fading, 200000, spacing);
        std::vector<double> power;
        double mean = 0.0;
        for (const double r : envelope) {
            power.push_back(r * r);
            mean += r * r / envelope.size();
        }
        double variance = 0.0;
        for (double& p : power) {
            p -= mean;
            variance += p * p / power.size();
        }
        double lagSeconds = 0.0;
        for (std::size_t lag = 1; lag < 1000; ++lag) {
            double sum = 0.0;
            for (std::size_t i = 0; i + lag < power.size(); ++i) {
                sum += power[i] * power[i + lag];
            }
            if (sum / (power.size() - lag) / variance < std::exp(-1.0)) {
                lagSeconds = lag * spacing * drawSeconds;
                break;
            }
        }
        EXPECT_NEAR(lagSeconds, expected, 0.2 * expected) << c.name;
    }
}

TEST(RayleighFading, GainChangesSmoothlyNeverInAStep) {
    RayleighFading fading(kRate, 1.0, 8);
    float last = fading.next();
    float largest = 0.0F;
    for (int i = 0; i < 48000 * 20; ++i) {
        const float gain = fading.next();
        largest = std::max(largest, std::abs(gain - last));
        last = gain;
    }
    EXPECT_LT(largest, 0.002F);
}

} // namespace
