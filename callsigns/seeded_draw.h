#pragma once

#include "callsigns/weighted_draw.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>

/// @brief The seeded draws every generated callsign, drill and caller is made with: the
/// standard distributions differ between standard libraries, these do not, so a draw depends
/// on its seed alone.
namespace tonewick::callsigns {

/// @brief A seed for a draw the learner has not met before: the system's entropy mixed with
/// the clock, so two draws in a row differ even where the entropy source is weak.
inline std::uint64_t freshSeed() {
    return std::random_device{}() ^
           static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

/// @brief A number in [0, 1) from @p engine.
inline double unitDraw(std::mt19937_64& engine) {
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

/// @brief A whole number from 0 to @p count - 1, every one equally likely.
inline std::size_t uniformIndex(std::mt19937_64& engine, std::size_t count) {
    return static_cast<std::size_t>(unitDraw(engine) * static_cast<double>(count));
}

/// @brief A number in [@p low, @p high).
inline double uniformDraw(std::mt19937_64& engine, double low, double high) {
    return low + (high - low) * unitDraw(engine);
}

/// @brief A whole number from @p low to @p high, both included.
inline int uniformInt(std::mt19937_64& engine, int low, int high) {
    return low + static_cast<int>(uniformIndex(engine, static_cast<std::size_t>(high - low + 1)));
}

/// @brief An index drawn by the weights whose running sums are @p cumulative
/// (cumulativeWeights()).
inline std::size_t weightedIndex(std::mt19937_64& engine, std::span<const double> cumulative) {
    return indexAt(cumulative, unitDraw(engine));
}

/// @brief Whether an event of probability @p chance happens.
inline bool chanceDraw(std::mt19937_64& engine, double chance) {
    return unitDraw(engine) < chance;
}

/// @brief A standard normal deviate (Box and Muller; one of the pair is thrown away, which
/// keeps the draw free of hidden state).
double gaussianDraw(std::mt19937_64& engine);

/// @brief A count of events of a Poisson process with mean @p mean (Knuth's product of
/// uniforms; the means here are a few events, where it is exact and quick).
int poissonDraw(std::mt19937_64& engine, double mean);

} // namespace tonewick::callsigns
