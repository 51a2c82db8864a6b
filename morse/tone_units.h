#pragma once

#include <cstddef>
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

/// @brief How many ticks the player plays @p script for from its start: the silent lead-in,
/// then one per byte before the end mark (the tick that finds the mark is the last). A
/// script without an end mark ends after its last byte, as if the mark followed it.
inline constexpr std::size_t scriptTicks(std::string_view script) {
    const std::size_t end = script.find(kEndMark);
    return (end == std::string_view::npos ? script.size() : end) + 1;
}

} // namespace tonewick::morse
