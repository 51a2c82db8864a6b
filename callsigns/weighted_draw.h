#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string_view>
#include <vector>

/// @brief Weighted draws: the one meaning of a weight, the running sums a draw looks its point
/// up in, and the lookup. Every weighted draw of the program (characters, callsign prefixes,
/// recognition's badness) goes through these.
namespace tonewick::callsigns {

/// @brief The relative weight of each character in a draw. A character missing from the map
/// weighs 1; a weight that is not a positive number (zero, negative, NaN) means the character
/// is never drawn, unless nothing weighs anything: then every character is as likely as the
/// others.
using CharacterWeights = std::map<char, double>;

/// @brief The running sums of @p weights by that rule: a weight that is not positive adds
/// nothing, one too large is capped so that the sum stays finite, and where none is positive
/// each adds 1. Empty for no weights.
std::vector<double> cumulativeWeights(std::span<const double> weights);

/// @brief The running sums of the weights of @p characters, each looked up in @p weights.
std::vector<double> cumulativeWeights(std::string_view characters, const CharacterWeights& weights);

/// @brief The index whose share of @p cumulative (running sums of weights, the last one
/// positive) holds the point @p unit of [0, 1).
std::size_t indexAt(std::span<const double> cumulative, double unit);

} // namespace tonewick::callsigns
