#include "band/command_schedule.h"

#include <algorithm>

namespace tonewick::band {

// Most commands are for now, so they go near the end and little is moved.
bool CommandSchedule::insert(const Command& command) {
    if (full()) {
        return false;
    }
    const auto end = items_.begin() + static_cast<std::ptrdiff_t>(count_);
    const auto at = std::partition_point(
        items_.begin(), end, [&command](const Command& c) { return c.frame > command.frame; });
    std::move_backward(at, end, end + 1);
    *at = command;
    ++count_;
    return true;
}

bool CommandSchedule::take(const Command& command, StationReports& reports) {
    using Kind = Command::Kind;
    if (full()) {
        return false;
    }
    const bool removes = command.kind == Kind::RemoveStation;
    const bool stopsAll = command.kind == Kind::StopAllStations;
    if (command.kind == Kind::StopText || removes || stopsAll) {
        const auto drops = [&](const Command& waiting) {
            const bool sameStation = stopsAll || waiting.station == command.station;
            const bool dropped =
                waiting.kind == Kind::SendText || (removes && waiting.kind <= Kind::RemoveStation);
            return waiting.frame >= command.frame && sameStation && dropped;
        };
        remove(drops, [&](const Command& dropped) {
            reportText(reports, dropped.station, dropped.text, command.frame, false);
        });
    }
    return insert(command);
}

} // namespace tonewick::band
