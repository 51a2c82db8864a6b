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

} // namespace tonewick::band
