#pragma once

#include <map>
#include <string>
#include <string_view>

/// @brief What is said after an item of Morse: a character or a call spelled as a ham reads it
/// on the air, a word as a word, an abbreviation as itself or as what it means.
namespace tonewick::speech {

/// @brief How single characters and callsigns are spelled.
enum class Spelling {
    Phonetic, ///< the ITU/NATO spelling words: "Kilo One Alpha"
    Letters,  ///< the letters' own names: "K 1 A"
};

/// @brief Abbreviations (in capitals) and what they mean: "TNX" -> "thanks".
using Meanings = std::map<std::string, std::string, std::less<>>;

struct SpokenStyle {
    Spelling spelling = Spelling::Phonetic;
    /// @brief Say an abbreviation's meaning in place of the abbreviation, where it has one.
    bool sayMeanings = false;
};

/// @brief The spelling word of @p character ("Alpha", "One", "Stroke"); empty for a character
/// that has none (an accented letter is said as itself).
std::string_view phoneticWord(char character);

/// @brief The UTF-8 text to say for @p item (UTF-8, one or more blank-separated items): each
/// single character and each callsign spelled in @p style, each abbreviation with a meaning
/// (when asked) said as its meaning, every other word as itself.
std::string spokenText(std::string_view item, const SpokenStyle& style,
                       const Meanings& meanings = {});

} // namespace tonewick::speech
