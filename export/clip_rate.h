#pragma once

#include "export/export_timeline.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tonewick::exporter {

/// @brief How many frames @p clip lasts at the export's rate: its samples times the ratio of
/// the rates, rounded to the nearest frame.
std::int64_t clipFrameCount(const ClipSegment& clip);

/// @brief The clip's samples at the export's rate, clipFrameCount() of them: as they are
/// when the rates agree, otherwise through a band-limited (sinc) converter. Throws ExportError
/// for a rate that cannot be converted.
std::vector<float> clipAtExportRate(const ClipSegment& clip);

/// @brief The same, shared: the clip's own samples when they are at the export's rate (an
/// hour of speech is not copied), else the converted ones.
std::shared_ptr<const std::vector<float>> sharedClipAtExportRate(const ClipSegment& clip);

} // namespace tonewick::exporter
