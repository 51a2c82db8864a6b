#pragma once

#include "band/sound_engine.h"
#include "band/station_command.h"
#include "band/station_text.h"
#include "export/export_timeline.h"
#include "export/segment_voices.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tonewick::exporter {

/// @brief A timeline's station segments keyed by the sound engine's own station voices, the
/// voices that key the live stations: the same keying, spacing, edges, level and fading. Each
/// segment is a station of the engine's pool, added and sent its text on the frame that puts
/// its first edge half way up on the segment's sample. A voice is taken again once its last
/// station has fallen silent, so a timeline holds any number of stations one after another,
/// and up to the pool's 64 at once. Every frame here is a frame of the render, which runs
/// @c lead frames ahead of the file (TimelineSound).
class SegmentStations {
public:
    /// @brief The frames from a key change to the half amplitude of the slowest edge of the
    /// timeline's stations (0 without one).
    static int latencyFrames(const ExportTimeline& timeline);

    /// @brief Throws ExportError when more stations than the pool holds sound at once. Each
    /// station's fading draws from its own seed, the next after @p seed.
    SegmentStations(const ExportTimeline& timeline, std::int64_t lead, std::uint64_t seed);

    bool empty() const { return planned_.empty(); }
    /// @brief The render frame of the next station's first command; kNever when none is left.
    std::int64_t nextFrame() const;
    /// @brief Tells @p engine, which is at the render frame @p frame, every command due by then.
    void scheduleDue(band::SoundEngine& engine, std::int64_t frame);

private:
    struct Planned {
        std::int64_t frame = 0;  ///< where the text is sent
        std::int64_t frames = 0; ///< from there until it is silent again
        int slot = 0;
        band::StationSetup setup;
        std::shared_ptr<const band::StationText> text;
    };

    static Planned plan(const StationSegment& segment, std::int64_t lead, std::uint64_t seed);

    std::vector<Planned> planned_; ///< in order of frame
    std::size_t next_ = 0;
};

} // namespace tonewick::exporter
