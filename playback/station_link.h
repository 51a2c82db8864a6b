#pragma once

#include "band/spsc_ring.h"
#include "band/station_command.h"
#include "playback/station_order.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tonewick::playback {

/// @brief A station command on its way to the thread that keys the stations, timed on the
/// steady clock.
struct TimedCommand {
    band::Command command;
    std::int64_t atNs = 0;
};

/// @brief The way between the thread that orders an output's stations (the player's) and
/// the thread that keys them (the audio thread, JACK's process thread): commands one way and
/// reports the other, each through a lock-free queue, and what the commands borrow (texts,
/// bands) kept alive on the ordering side until the other side has let go of it. So the
/// keying side never allocates, frees or waits. post() and collect() belong to the ordering
/// thread, take() and report() to the keying thread.
class StationLink {
public:
    /// @brief Ordering side: queues @p command for @p atNs, keeping @p keep alive meanwhile;
    /// false when the queue is full.
    bool post(const band::Command& command, std::int64_t atNs,
              std::shared_ptr<const void> keep = nullptr);
    bool post(const StationOrder& order);
    /// @brief Ordering side: lets go of what the keying side reported done with, and appends
    /// the texts that ended to @p ends.
    void collect(std::vector<StationEnd>& ends);
    /// @brief Ordering side: texts and bands still lent out.
    std::size_t lent() const { return lent_.size(); }

    /// @brief Keying side: the next command, left queued until pop().
    std::optional<TimedCommand> front() const { return commands_.front(); }
    void pop() { commands_.pop(); }
    /// @brief Keying side: a text ended at @p atNs, or a band was let go of.
    bool report(const band::StationReport& report, std::int64_t atNs);

private:
    struct TimedReport {
        band::StationReport report;
        std::int64_t atNs = 0;
    };

    band::SpscRing<TimedCommand, 1024> commands_;
    band::SpscRing<TimedReport, 1024> reports_;
    std::vector<std::shared_ptr<const void>> lent_;
};

} // namespace tonewick::playback
