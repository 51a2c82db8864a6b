#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>

namespace tonewick::course {

/// @brief A seed for a draw the learner has not met before: the system's entropy mixed with
/// the clock, so two draws in a row differ even where the entropy source is weak.
inline std::uint64_t freshSeed() {
    return std::random_device{}() ^
           static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

/// @brief A number in [0, 1) from @p engine. The standard distributions differ between
/// standard libraries; this does not, so a draw depends on its seed alone.
inline double unitDraw(std::mt19937_64& engine) {
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

/// @brief The index whose share of @p cumulative (running sums of weights, the last one
/// positive) holds the point @p unit of [0, 1).
std::size_t indexAt(std::span<const double> cumulative, double unit);

/// @brief A whole number from 0 to @p count - 1, every one equally likely.
inline std::size_t uniformIndex(std::mt19937_64& engine, std::size_t count) {
    return static_cast<std::size_t>(unitDraw(engine) * static_cast<double>(count));
}

} // namespace tonewick::course
