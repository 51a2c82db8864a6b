#pragma once

#include <algorithm>
#include <string_view>

/// @brief The characters calls, exchanges and tables are made of, told apart without the C
/// locale's help (which differs from machine to machine).
namespace tonewick::callsigns {

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool isCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

/// @brief Whether @p text is one or more digits and nothing else.
constexpr bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

} // namespace tonewick::callsigns
