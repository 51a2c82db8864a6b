#include "edge_crossings.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace tonewick::testing {

EdgeCrossings halfAmplitudeCrossings(std::span<const float> samples, double pitchHz,
                                     double sampleRate, std::size_t steadyFrom,
                                     std::size_t steadyLength) {
    const double omega = 2.0 * std::numbers::pi * pitchHz / sampleRate;
    double i = 0.0;
    double q = 0.0;
    for (std::size_t k = steadyFrom; k < steadyFrom + steadyLength; ++k) {
        i += samples[k] * std::sin(omega * double(k));
        q += samples[k] * std::cos(omega * double(k));
    }
    const double phase = std::atan2(q, i);
    const double amplitude = 2.0 * std::hypot(i, q) / double(steadyLength);
    std::vector<std::pair<double, double>> levels;
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const double sine = std::sin(omega * double(k) + phase);
        if (std::abs(sine) > 0.7) {
            levels.emplace_back(double(k), samples[k] / (amplitude * sine));
        }
    }
    EdgeCrossings crossings;
    for (std::size_t n = 1; n < levels.size(); ++n) {
        const auto [x0, y0] = levels[n - 1];
        const auto [x1, y1] = levels[n];
        const double at = x0 + (0.5 - y0) * (x1 - x0) / (y1 - y0);
        if (y0 < 0.5 && y1 >= 0.5) {
            crossings.rising.push_back(at);
        } else if (y0 > 0.5 && y1 <= 0.5) {
            crossings.falling.push_back(at);
        }
    }
    return crossings;
}

} // namespace tonewick::testing
