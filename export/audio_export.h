#pragma once

#include "export/export_format.h"
#include "export/export_settings.h"
#include "export/export_timeline.h"

#include <QString>

namespace tonewick::exporter {

/// @brief Renders @p timeline offline (TimelineSound) into an audio file of @p format (not
/// Midi), 48 kHz stereo, written through libsndfile with the settings' tags. Each message
/// sounds from its sample, give or take the synthesizer's own 64-sample block. The audio
/// streams to the file. A WAV file larger than the disk's free space is refused before
/// anything is written. Returns false when @p progress cancels; throws ExportError. Only a
/// finished file appears under @p target.
bool renderAudioFile(const QString& target, ExportFormat format, const ExportTimeline& timeline,
                     const ExportSettings& settings, const ExportProgress& progress);

} // namespace tonewick::exporter
