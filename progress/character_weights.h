#pragma once

#include <map>
#include <string>

namespace tonewick::progress {

/// @brief Each character's share of errors in its recent checks, 0 to 1. A character with
/// no checks is absent.
using ErrorRates = std::map<char, double>;
/// @brief Relative weight of each character in a draw; a character absent weighs 1.
using CharacterWeights = std::map<char, double>;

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
