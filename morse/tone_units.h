#pragma once

#include <string_view>

/// @brief The literal pieces a tone script is made of; one byte is one timer tick.
namespace tonewick::morse {

inline constexpr char kToneTick = 't';
inline constexpr char kSilentTick = ' ';
inline constexpr char kEndMark = 'f';

inline constexpr std::string_view kDahUnit = "tttttt  ";
inline constexpr std::string_view kDitUnit = "tt  ";
inline constexpr std::string_view kWordSpaceUnit = "      ";
inline constexpr std::string_view kEndOfCharacterUnit = "    ";

} // namespace tonewick::morse
