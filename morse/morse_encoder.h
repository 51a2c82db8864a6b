#pragma once

#include "morse/spacing.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tonewick::morse {

/// @brief Shared, immutable tone script handed to the player.
using SharedScript = std::shared_ptr<const std::string>;

/// @brief The encoding state (current character, its code, the tone script) and the two
/// encoding steps. One instance belongs to the main window; a file load builds its script
/// in an instance of its own and hands the finished script over.
///
/// The script is shared with the player without copying: once shared, the next change
/// writes a fresh string, so a string the player holds is never modified.
class MorseEncoder {
public:
    MorseEncoder();

    unsigned char curChar = 0;
    const char* curCode = nullptr;
    std::int32_t curCodeLen = 0;

    /// @brief Sets curCode to the table's code of curChar (ten blanks when it has none).
    void identifica();
    /// @brief Appends the tone text of curCode (curCodeLen + 1 passes) and the
    /// end-of-character unit to the script.
    void formata_s2();

    /// @brief The sequence every caller follows for one character.
    void encodeChar(unsigned char character);
    /// @brief Encodes every byte of @p text onto the end of the script.
    void appendText(std::string_view text);
    /// @brief Appends the end mark.
    void finishScript();
    /// @brief Empties the script.
    void clearScript();
    /// @brief Makes a finished script of @p text: empty, encode every byte, end mark.
    void encodeScript(std::string_view text);

    const std::string& toneScript() const { return *script_; }
    /// @brief The script as it is now, for the player; later changes do not affect it.
    SharedScript shareScript() const { return script_; }
    /// @brief Replaces the script with @p script (a finished script built elsewhere).
    void adoptScript(std::string script);
    /// @brief Moves the script out, leaving this encoder with an empty one.
    std::string takeScript();

    /// @brief Extra gap silence for the text encoded from now on: after every character
    /// with a code its letter-gap share, after a blank the rest of the word gap. Each gap
    /// gets whole ticks; the fraction left over is carried to the next gap of the script.
    void setSpacing(const GapSpacing& spacing);
    const GapSpacing& spacing() const { return spacing_; }

private:
    std::string& writableScript();
    void appendSpacedText(std::string_view text);
    void settleOnLastCharacter(char last);
    void appendGapSilence(std::string& script, double extraTicks);
    /// Whole ticks for a gap owed @p extraTicks, the rest carried on.
    std::size_t nextGapTicks(double extraTicks);

    std::shared_ptr<std::string> script_;
    GapSpacing spacing_;
    double spacingCarry_ = 0.0; ///< extra ticks owed (or given ahead) by the gaps so far
};

/// @brief Number of tone-script bytes that encoding @p character appends.
std::size_t toneLength(unsigned char character);

/// @brief A finished script for @p text (every byte encoded, then the end mark).
std::string encodeTextToScript(std::string_view text, const GapSpacing& spacing = {});

} // namespace tonewick::morse
