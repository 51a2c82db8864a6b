#pragma once

#include <QString>

#include <optional>

namespace tonewick::exporter {

/// @brief The kinds of file a script can be exported to.
enum class ExportFormat { Wav, Flac, Ogg, Midi, Mp3, Opus };

/// @brief The format that the extension of @p fileName asks for (.wav, .flac, .ogg or .oga,
/// .mp3, .opus, .mid or .midi, in any case); nothing for any other name.
std::optional<ExportFormat> exportFormatOf(const QString& fileName);

/// @brief True for the formats rendered to audio.
bool isAudioFormat(ExportFormat format);

/// @brief The extensions the user may give, for messages: ".wav, .flac, .ogg, .mp3, .opus or
/// .mid".
QString exportExtensionsText();

/// @brief The error text for a name whose extension names no export format.
QString unknownFormatText(const QString& fileName);

} // namespace tonewick::exporter
