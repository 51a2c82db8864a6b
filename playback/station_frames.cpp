#include "playback/station_frames.h"

#include <algorithm>
#include <cmath>

namespace tonewick::playback {

StationFrames::Last StationFrames::lastOf(const band::Command& command) const {
    return command.station < last_.size() ? last_[command.station] : Last{};
}

void StationFrames::restore(const band::Command& command, const Last& last) {
    if (command.station < last_.size()) {
        last_[command.station] = last;
    }
}

std::int64_t StationFrames::frameOf(const band::Command& command, std::int64_t atNs,
                                    std::int64_t onTime, std::int64_t first) {
    using Kind = band::Command::Kind;
    std::int64_t frame = std::max(onTime, first);
    const bool ofOneStation = command.kind <= Kind::RemoveStation;
    if (!ofOneStation || command.station >= last_.size()) {
        return frame;
    }
    Last& last = last_[command.station];
    const bool firstOrder = last.atNs == std::numeric_limits<std::int64_t>::min();
    const std::int64_t apartNs = firstOrder ? kKeptSpacingNs + 1 : atNs - last.atNs;
    if (apartNs < 0) {
        return frame; // for before the station's last order (a setting now, a text ahead)
    }
    if (apartNs <= kKeptSpacingNs) {
        const auto apart =
            static_cast<std::int64_t>(std::llround(double(apartNs) * frameRate_ / 1e9));
        frame = std::max(frame, last.frame + apart);
    }
    last = {atNs, frame};
    return frame;
}

} // namespace tonewick::playback
