#pragma once

#include <QString>

#include <string>
#include <string_view>

/// @brief The one conversion between what a window shows and the one-byte text the Morse
/// encoder, the decoder and the copy check read (Windows-1252, as a loaded file is decoded).
namespace tonewick::loading {

/// @brief @p text as the encoder's bytes: each character its Windows-1252 byte, one without
/// a byte kUnmappableByte (never sent, so a copy holding it shows as a mistake).
std::string toEncoderText(const QString& text);

/// @brief The encoder's bytes @p bytes as text to show; an undefined byte as U+FFFD.
QString fromEncoderText(std::string_view bytes);

} // namespace tonewick::loading
