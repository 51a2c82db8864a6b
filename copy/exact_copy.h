#pragma once

#include <string_view>

namespace tonewick::copy {

/// @brief Whether @p copied is @p sent character for character, letter case aside (the one
/// letter-case rule, toCapital()); blanks count as the characters they are.
bool isExactCopy(std::string_view sent, std::string_view copied);

/// @brief The positions where @p sent and @p copied differ, compared one by one over the
/// longer of the two (a position only one of them has differs), letter case aside.
int differingPositions(std::string_view sent, std::string_view copied);

} // namespace tonewick::copy
