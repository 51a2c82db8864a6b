#include "export/script_sequence.h"

#include "playback/script_timeline.h"

namespace tonewick::exporter {

void ScriptSequence::add(std::string script, double tickMs) {
    auto shared = std::make_shared<const std::string>(std::move(script));
    const std::int64_t ticks = playback::scriptTickCount(*shared);
    timeline_.segments.emplace_back(ScriptSegment{next_, shared, tickMs});
    next_ += tickSample(ticks, tickMs) + tickSample(1, pauseMs_);
}

} // namespace tonewick::exporter
