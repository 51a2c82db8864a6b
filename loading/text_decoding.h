#pragma once

#include <string>
#include <string_view>

/// @brief Turning the bytes of a text file into the single-byte Windows-1252 text the
/// encoder reads.
namespace tonewick::loading {

/// @brief What a character without a Windows-1252 byte becomes. The byte is undefined in
/// Windows-1252, so it stands for no character, has no Morse code and sounds as silence.
inline constexpr unsigned char kUnmappableByte = 0x81;

/// @brief The Windows-1252 byte of Unicode character @p codePoint; kUnmappableByte when it
/// has none (the C1 controls U+0080 to U+009F included: they are not text).
unsigned char windows1252ByteOf(char32_t codePoint);

/// @brief The Unicode character of Windows-1252 byte @p byte; U+FFFD for the five bytes
/// Windows-1252 leaves undefined (kUnmappableByte among them).
char32_t codePointOfWindows1252(unsigned char byte);

/// @brief @p text (Windows-1252) as UTF-8, for what reads it so (speech); an undefined byte
/// becomes U+FFFD.
std::string utf8OfWindows1252(std::string_view text);

/// @brief True when @p text is well-formed UTF-8: no overlong forms, no surrogates, nothing
/// above U+10FFFF, no sequence cut short at the end. Plain ASCII is well-formed.
bool isUtf8(std::string_view text);

/// @brief The name of the wide encoding @p text is in ("UTF-16 (little-endian)", "UTF-16
/// (big-endian)", "UTF-32 (little-endian)", "UTF-32 (big-endian)"), told by its byte-order
/// mark or, without one, by the zero bytes every ASCII character of UTF-16 brings; empty for
/// text in a single-byte encoding or UTF-8.
std::string_view wideEncodingName(std::string_view text);

/// @brief Turns the bytes of a file into Windows-1252 text, in place. Text that is
/// well-formed UTF-8 and holds a non-ASCII character is decoded: a leading byte-order mark
/// is dropped and every character becomes its Windows-1252 byte. Anything else is taken to
/// be Windows-1252 already and stays as it is.
void decodeFileText(std::string& text);

} // namespace tonewick::loading
