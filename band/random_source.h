#pragma once

#include <cstdint>

namespace tonewick::band {

/// @brief The band's random numbers: xoshiro256** seeded by splitmix64, and normal deviates
/// by Box and Muller. The same on every machine and library, so that a seed names a sound.
class RandomSource {
public:
    /// @brief @p stream tells apart the sources that share one seed (noise, fading, ...), so
    /// that turning one of them on or off leaves the others' numbers as they were.
    explicit RandomSource(std::uint64_t seed, std::uint64_t stream = 0);

    std::uint64_t next();
    /// @brief Uniform in [0, 1).
    double uniform();
    /// @brief Uniform in [low, high).
    double uniform(double low, double high) { return low + (high - low) * uniform(); }
    /// @brief A whole number from 0 to count - 1.
    int below(int count);
    /// @brief Standard normal.
    double gaussian();
    /// @brief Exponential with mean @p mean.
    double exponential(double mean);

private:
    std::uint64_t state_[4];
    double spare_ = 0.0;
    bool hasSpare_ = false;
};

} // namespace tonewick::band
