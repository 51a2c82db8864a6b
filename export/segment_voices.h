#pragma once

#include "band/station_text.h"
#include "export/export_timeline.h"
#include "playback/script_timeline.h"
#include "playback/sound_settings.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

/// The voices that play a timeline's segments. Every position here is a sample of the
/// render, which runs a fixed lead ahead of the file (TimelineSound) so that an edge of a
/// click-free tone can start before the sample it is centred on.
namespace tonewick::exporter {

inline constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

/// @brief A script segment stepped by the player's tick rule, each tick on its sample.
class ScriptVoice {
public:
    /// @brief @p offset: where the segment's sample 0 falls in the render.
    ScriptVoice(const ScriptSegment& segment, const playback::SoundSettings& sound,
                std::int64_t offset);

    /// @brief The render sample of the next tick; kNever once the script has ended.
    std::int64_t nextSample() const { return next_; }
    /// @brief Plays that tick.
    playback::TickMessages step();

private:
    morse::SharedScript script_;
    playback::ScriptStepper stepper_;
    double tickMs_;
    std::int64_t origin_;
    std::int64_t next_;
};

/// @brief The ms per tick of a station keyed at @p wpm (a dit is two ticks): the station
/// voices' own rule.
using band::stationTickMs;
/// @brief The script a station segment keys: its text with its Farnsworth gaps, spaced as
/// the station voices space a live station's text.
std::string stationScript(const StationSegment& segment);
/// @brief Frames from a station's start to its end: its text, then the tail.
std::int64_t stationFrameCount(const StationSegment& segment);

/// @brief A clip brought to the export's rate, added as it is.
class ClipVoice {
public:
    ClipVoice(std::shared_ptr<const std::vector<float>> samples, std::int64_t offset)
        : samples_(std::move(samples)), offset_(offset) {}

    void mix(float* left, float* right, std::int64_t from, int frames) const;

private:
    std::shared_ptr<const std::vector<float>> samples_;
    std::int64_t offset_;
};

} // namespace tonewick::exporter
