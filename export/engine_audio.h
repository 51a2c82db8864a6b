#pragma once

#include "export/export_format.h"
#include "export/export_settings.h"

#include <QString>

#include <string_view>

namespace tonewick::exporter {

/// @brief As renderAudioFile, for a sound that the sound engine makes or changes: the
/// click-free tone, or a band around the tone. The synthesizer's tone (unless the click-free
/// one replaces it) is rendered a tick at a time, the engine's sound mixed in and the sum
/// written through libsndfile. The click-free tone's edges are centred on the tick's sample.
/// The band runs from the first sample to the last, drawn from settings.seed.
bool renderEngineAudio(const QString& target, ExportFormat format, std::string_view script,
                       const ExportSettings& settings, const ExportProgress& progress);

} // namespace tonewick::exporter
