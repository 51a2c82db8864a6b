#pragma once

#include "export/export_settings.h"
#include "export/export_tags.h"
#include "export/export_timeline.h"

#include <QString>

#include <functional>
#include <optional>

namespace tonewick::exporter {

/// @brief An export a window asks for: what it writes, in the user's words ("the loaded file
/// cq.txt", "lesson 5's last groups"), its timeline, the text answer key that goes beside
/// the file (none when empty) and the file's tags. The sound comes from the user's settings.
struct ExportJob {
    QString description;
    ExportTimeline timeline;
    QString answerKey;
    ExportTags tags;
    /// @brief When set, makes the timeline on the export's worker before the file is written
    /// (a spoken set's speech), in place of @c timeline: nothing when its progress cancels;
    /// throws ExportError. Its progress takes the first @c preparedShare of the whole.
    std::function<std::optional<ExportTimeline>(const ExportProgress& progress)> prepareTimeline;
    double preparedShare = 0.0;
};

} // namespace tonewick::exporter
