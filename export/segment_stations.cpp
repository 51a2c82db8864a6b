#include "export/segment_stations.h"

#include "band/keyed_sine.h"
#include "band/station_keying.h"
#include "band/station_pool.h"
#include "export/export_settings.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tonewick::exporter {
namespace {

constexpr int kVoices = band::StationPool::kStations;

const StationSegment* stationOf(const TimelineSegment& segment) {
    return std::get_if<StationSegment>(&segment);
}

// The engine's own edge: a station's sine passes half amplitude this long after its key.
double edgeLatency(const StationSegment& segment) {
    return band::KeyedSine(kExportSampleRate, segment.pitchHz, segment.riseMs, 1.0).latencyFrames();
}

// From the text's first key change to its last edge's end, and a frame to spare.
std::int64_t soundingFrames(const StationSegment& segment, const band::StationText& text) {
    const double keyed = static_cast<double>(text.ticks()) *
                         band::StationKeying::framesPerTick(kExportSampleRate, segment.wpm);
    return static_cast<std::int64_t>(std::ceil(keyed + 2.0 * edgeLatency(segment))) + 1;
}

void schedule(band::SoundEngine& engine, const band::Command& command) {
    // No more than the pool's stations start on one frame, two commands each, and each is
    // given on its own frame: the engine's schedule never fills here.
    if (!engine.schedule(command)) {
        throw std::logic_error("the sound engine's schedule is full");
    }
}

} // namespace

int SegmentStations::latencyFrames(const ExportTimeline& timeline) {
    int latency = 0;
    for (const TimelineSegment& segment : timeline.segments) {
        if (const StationSegment* station = stationOf(segment)) {
            latency = std::max(latency, static_cast<int>(std::lround(edgeLatency(*station))));
        }
    }
    return latency;
}

// Planned in the order their first commands fall in, each on the first voice that is silent
// by then; a longer edge starts further before its sample.
SegmentStations::SegmentStations(const ExportTimeline& timeline, std::int64_t lead,
                                 std::uint64_t seed) {
    for (const TimelineSegment& segment : timeline.segments) {
        if (const StationSegment* station = stationOf(segment)) {
            planned_.push_back(plan(*station, lead, seed + planned_.size() + 1));
        }
    }
    std::stable_sort(planned_.begin(), planned_.end(),
                     [](const Planned& a, const Planned& b) { return a.frame < b.frame; });
    std::vector<std::int64_t> freeFrom(kVoices, 0);
    for (Planned& station : planned_) {
        const auto voice = std::find_if(freeFrom.begin(), freeFrom.end(),
                                        [&](std::int64_t free) { return free <= station.frame; });
        if (voice == freeFrom.end()) {
            throw ExportError(
                QStringLiteral("An export sounds at most %1 stations at once").arg(kVoices));
        }
        station.slot = static_cast<int>(voice - freeFrom.begin());
        *voice = station.frame + station.frames;
    }
}

SegmentStations::Planned SegmentStations::plan(const StationSegment& segment, std::int64_t lead,
                                               std::uint64_t seed) {
    Planned station;
    station.frame = segment.startSample + lead - std::lround(edgeLatency(segment));
    station.setup = band::stationSetup(segment, seed);
    station.text = band::StationText::encode(
        segment.text, band::stationSpacing(segment.wpm, segment.effectiveWpm));
    station.frames = soundingFrames(segment, *station.text);
    return station;
}

std::int64_t SegmentStations::nextFrame() const {
    return next_ < planned_.size() ? planned_[next_].frame : kNever;
}

void SegmentStations::scheduleDue(band::SoundEngine& engine, std::int64_t frame) {
    for (; next_ < planned_.size() && planned_[next_].frame <= frame; ++next_) {
        const Planned& station = planned_[next_];
        band::Command command;
        command.station = static_cast<std::uint8_t>(station.slot);
        command.frame = station.frame;
        command.kind = band::Command::Kind::AddStation;
        command.setup = station.setup;
        schedule(engine, command);
        command.kind = band::Command::Kind::SendText;
        command.text = station.text.get();
        schedule(engine, command);
    }
}

} // namespace tonewick::exporter
