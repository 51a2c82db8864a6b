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
    // At most a voice's worth of commands fall on one frame, and each is taken on its frame,
    // so the engine's schedule never fills here.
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

SegmentStations::SegmentStations(const ExportTimeline& timeline, std::int64_t lead,
                                 std::uint64_t seed)
    : freeFrom_(kVoices, 0) {
    std::vector<std::pair<const StationSegment*, std::uint64_t>> stations;
    for (const TimelineSegment& segment : timeline.segments) {
        if (const StationSegment* station = stationOf(segment)) {
            stations.emplace_back(station, seed + stations.size() + 1);
        }
    }
    std::stable_sort(stations.begin(), stations.end(), [](const auto& a, const auto& b) {
        return a.first->startSample < b.first->startSample;
    });
    for (const auto& [station, stationSeed] : stations) {
        plan(*station, lead, stationSeed);
    }
}

// The first voice that is silent by the station's first key change takes it.
void SegmentStations::plan(const StationSegment& segment, std::int64_t lead, std::uint64_t seed) {
    Planned station;
    station.frame = segment.startSample + lead - std::lround(edgeLatency(segment));
    station.setup = band::stationSetup(segment, seed);
    station.text = band::StationText::encode(
        segment.text, band::stationSpacing(segment.wpm, segment.effectiveWpm));
    const auto voice = std::find_if(freeFrom_.begin(), freeFrom_.end(),
                                    [&](std::int64_t free) { return free <= station.frame; });
    if (voice == freeFrom_.end()) {
        throw ExportError(
            QStringLiteral("An export sounds at most %1 stations at once").arg(kVoices));
    }
    station.slot = static_cast<int>(voice - freeFrom_.begin());
    *voice = station.frame + soundingFrames(segment, *station.text);
    planned_.push_back(std::move(station));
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
