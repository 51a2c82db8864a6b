#pragma once

#include "export/export_settings.h"

#include <QString>

#include <string_view>

namespace tonewick::exporter {

/// @brief MIDI ticks per quarter note in an exported file; with the tempo of one quarter per
/// second, one MIDI tick is one millisecond, so every tick of the script falls on an exact
/// MIDI time.
inline constexpr int kMidiDivision = 1000;
inline constexpr int kMidiMicrosecondsPerQuarter = 1000000;

/// @brief Writes a Standard MIDI File (format 0, one track) of every message the player
/// sends for @p script, each at its tick's time, the end of the track where playback ends.
/// Returns false when @p progress cancels; throws ExportError. Only a finished file appears
/// under @p target.
bool writeMidiFile(const QString& target, std::string_view script, const ExportSettings& settings,
                   const ExportProgress& progress);

} // namespace tonewick::exporter
