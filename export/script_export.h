#pragma once

#include "export/export_settings.h"

#include <QString>

#include <string_view>

namespace tonewick::exporter {

/// @brief Exports @p script to @p target in the format its extension names: audio rendered
/// offline (.wav, .flac, .ogg) or a Standard MIDI File (.mid). Returns false when
/// @p progress cancels. Throws ExportError: an unknown extension, a file that cannot be
/// written, no soundfont. A failed or cancelled export leaves nothing under @p target.
bool exportScript(const QString& target, std::string_view script, const ExportSettings& settings,
                  const ExportProgress& progress);

} // namespace tonewick::exporter
