#pragma once

#include <string_view>

namespace tonewick::copy {

/// @brief Whether @p character is a blank: a space, a tab or a line break (the C locale's
/// white space). Blanks part groups and list entries, and no copy check counts them as
/// characters; this is the one set of blanks the program trims and skips.
bool isBlank(char character);

/// @brief @p text without the blanks before and after it.
std::string_view trimmed(std::string_view text);

} // namespace tonewick::copy
