#pragma once

#include <span>
#include <string>

namespace tonewick::analysis {

/// @brief Reads keyed tone back as text, knowing nothing of how it was made: the envelope
/// (the magnitude averaged over 5 ms) against half its peak gives marks and
/// spaces; the shortest of them is a dit (the space inside a character is one), a mark of two
/// dits or more a dah; a space of two dits or more parts two characters, and one of 1.8 times
/// the shortest such or more two words (so longer gaps of Farnsworth spacing read right). Letters,
/// digits and the common signs; a code that is none of them reads as "#". A lone dah, with no space
/// to measure by, reads as "E". Empty for silence.
std::string decodeKeyedTone(std::span<const float> samples, double sampleRate);

} // namespace tonewick::analysis
