#include "export/export_timeline.h"

#include "export/clip_rate.h"
#include "export/export_settings.h"
#include "export/segment_voices.h"
#include "playback/script_timeline.h"

#include <algorithm>
#include <cmath>

namespace tonewick::exporter {
namespace {

std::int64_t scriptFrameCount(const ScriptSegment& segment) {
    const auto tailTicks = static_cast<std::int64_t>(std::ceil(kAudioTailMs / segment.tickMs));
    return tickSample(playback::scriptTickCount(*segment.script) + tailTicks, segment.tickMs);
}

std::int64_t segmentEnd(const TimelineSegment& segment) {
    if (const auto* script = std::get_if<ScriptSegment>(&segment)) {
        return script->startSample + scriptFrameCount(*script);
    }
    if (const auto* station = std::get_if<StationSegment>(&segment)) {
        return station->startSample + stationFrameCount(*station);
    }
    const auto& clip = std::get<ClipSegment>(segment);
    return clip.startSample + clipFrameCount(clip);
}

} // namespace

ExportTimeline scriptTimeline(morse::SharedScript script, double tickMs) {
    ExportTimeline timeline;
    timeline.segments.emplace_back(ScriptSegment{0, std::move(script), tickMs});
    return timeline;
}

std::int64_t tickSample(std::int64_t tick, double tickMs) {
    return std::llround(double(tick) * tickMs * (kExportSampleRate / 1000.0));
}

std::int64_t timelineFrameCount(const ExportTimeline& timeline) {
    std::int64_t frames = 0;
    for (const TimelineSegment& segment : timeline.segments) {
        frames = std::max(frames, segmentEnd(segment));
    }
    return frames;
}

std::int64_t audioFrameCount(std::string_view script, double tickMs) {
    return scriptFrameCount({0, std::make_shared<const std::string>(script), tickMs});
}

} // namespace tonewick::exporter
