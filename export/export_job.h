#pragma once

#include "export/export_tags.h"
#include "export/export_timeline.h"

#include <QString>

namespace tonewick::exporter {

/// @brief An export a window asks for: what it writes, in the user's words ("the loaded file
/// cq.txt", "lesson 5's last groups"), its timeline, the text answer key that goes beside
/// the file (none when empty) and the file's tags. The sound comes from the user's settings.
struct ExportJob {
    QString description;
    ExportTimeline timeline;
    QString answerKey;
    ExportTags tags;
};

} // namespace tonewick::exporter
