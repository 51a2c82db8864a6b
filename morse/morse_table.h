#pragma once

/// @brief The Morse character table: Windows-1252 byte to Morse code text.
namespace tonewick::morse {

/// Code text of a word space (a blank).
inline constexpr const char kWordSpaceCode[] = "b";
/// Code text of a byte that has no Morse code: ten blanks.
inline constexpr const char kNoCode[] = "          ";

/// @brief The code text of @p character: dits and dahs, kWordSpaceCode or kNoCode.
/// The pointer refers to constant text that lives for the whole program.
const char* codeFor(unsigned char character);

/// @brief True when @p character is sent as dits and dahs (not a word space, not silence).
bool hasElements(unsigned char character);

} // namespace tonewick::morse
