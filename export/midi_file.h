#pragma once

#include "export/export_settings.h"
#include "export/export_timeline.h"

#include <QString>

namespace tonewick::exporter {

/// @brief MIDI ticks per quarter note in an exported file; with the tempo of one quarter per
/// second, one MIDI tick is one millisecond, so every tick of the script falls on an exact
/// MIDI time.
inline constexpr int kMidiDivision = 1000;
inline constexpr int kMidiMicrosecondsPerQuarter = 1000000;

/// @brief Writes a Standard MIDI File (format 0, one track) of every message the player
/// sends for the timeline's scripts, each at its tick's time to the millisecond, the end of
/// the track where the last one ends; the settings' tags as the track's name and text
/// events. A MIDI file holds no audio: a timeline with stations or clips is an ExportError.
/// Returns false when @p progress cancels; throws ExportError with the system's reason when
/// writing fails. Only a finished file appears under @p target.
bool writeMidiFile(const QString& target, const ExportTimeline& timeline,
                   const ExportSettings& settings, const ExportProgress& progress);

} // namespace tonewick::exporter
