#pragma once

#include "export/export_settings.h"
#include "export/export_timeline.h"

#include <QString>

#include <string_view>

namespace tonewick::exporter {

/// @brief Exports @p timeline to @p target in the format its extension names: audio rendered
/// offline (.wav, .flac, .ogg, .mp3, .opus) or a Standard MIDI File (.mid). Returns false when
/// @p progress cancels. Throws ExportError: an unknown extension, a timeline that cannot be
/// played, a file that cannot be written (with the system's reason) or would not fit on the
/// disk, no soundfont. A failed or cancelled export leaves nothing under @p target.
bool exportTimeline(const QString& target, const ExportTimeline& timeline,
                    const ExportSettings& settings, const ExportProgress& progress);

/// @brief Exports one script played from its start at settings.tickMs.
bool exportScript(const QString& target, morse::SharedScript script, const ExportSettings& settings,
                  const ExportProgress& progress);
bool exportScript(const QString& target, std::string_view script, const ExportSettings& settings,
                  const ExportProgress& progress);

} // namespace tonewick::exporter
