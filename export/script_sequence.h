#pragma once

#include "export/export_timeline.h"

#include <string>

namespace tonewick::exporter {

/// @brief A timeline of items played one after another, each a script at its own tick, with
/// a pause after each item's last tick (a drill's items, with time to write each down).
class ScriptSequence {
public:
    explicit ScriptSequence(double pauseMs) : pauseMs_(pauseMs) {}

    /// @brief Appends @p script, played at @p tickMs.
    void add(std::string script, double tickMs);
    const ExportTimeline& timeline() const { return timeline_; }

private:
    double pauseMs_;
    std::int64_t next_ = 0;
    ExportTimeline timeline_;
};

} // namespace tonewick::exporter
