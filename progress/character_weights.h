#pragma once

#include "callsigns/weighted_draw.h"

#include <map>
#include <string>

namespace tonewick::progress {

/// @brief Each character's share of errors in its recent checks, 0 to 1. A character with
/// no checks is absent.
using ErrorRates = std::map<char, double>;
/// @brief The weights of a draw, by the one rule of callsigns::CharacterWeights.
using callsigns::CharacterWeights;

/// @brief How many of a character's latest checks its error rate looks at.
inline constexpr int kRecentChecks = 200;
/// @brief A character always missed comes this many times as often as one never missed.
inline constexpr double kWeakestWeight = 5.0;

/// @brief 1 for a character never missed, rising in proportion to its error rate up to
/// kWeakestWeight for one always missed.
double weightForErrorRate(double errorRate);

/// @brief The weights of @p characters by their error rates; a character with no record
/// weighs 1.
CharacterWeights weightsFor(const ErrorRates& rates, const std::string& characters);

} // namespace tonewick::progress
