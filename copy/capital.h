#pragma once

#include <string>
#include <string_view>

namespace tonewick::copy {

/// @brief The capital of a letter (Windows-1252, accented letters too); any other character
/// as it is. Morse has no letter case, so a copy and a character set are compared in capitals.
/// This is the one letter-case rule of the program: every comparison, list and record folds
/// through it or toSmall().
char toCapital(char character);

/// @brief The small letter of a capital, the other way round over the same letters.
char toSmall(char character);

/// @brief @p text with every letter in capitals.
std::string capitals(std::string_view text);

} // namespace tonewick::copy
