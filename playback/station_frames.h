#pragma once

#include "band/station_pool.h"
#include "playback/station_link.h"
#include "playback/station_midi.h"

#include <array>
#include <cstdint>
#include <limits>

namespace tonewick::playback {

/// @brief Puts the station orders of a StationLink on a MIDI port's frames, into the
/// stations' schedule (StationMidi), on the thread that writes the port.
///
/// An order goes to the frame a message sent at its instant would take, or the cycle's
/// first frame for an instant already past. Two orders of one station keep the spacing of
/// their instants, though: a station's next text is timed for the end of the one before it,
/// and a stop for how far into the text the learner's key came. The frames of an instant
/// move against it while the port's clock is learnt again (lost cycles, wake-ups late by
/// hundreds of milliseconds on a busy machine), and a text for an instant already past
/// starts late; placed by the clock alone, the next text or the stop would then land inside
/// the text before it and cut it, or before the station's voice was added. So each order of
/// a station comes no sooner after its last one than their instants are apart, while the
/// two are within kKeptSpacingNs; a station silent longer than that follows the clock again.
/// Orders for every station (Stop, the instrument) take the clock's frame. No allocation.
class StationFrames {
public:
    static constexpr std::int64_t kKeptSpacingNs = 30'000'000'000;

    explicit StationFrames(double frameRate) : frameRate_(frameRate) {}

    /// @brief Takes what @p link holds into @p stations, until its schedule is full; @p onTime
    /// gives the frame of an instant, @p first is the first frame not yet keyed. Returns how
    /// many orders were taken.
    template <typename OnTime>
    std::uint64_t take(StationLink& link, const OnTime& onTime, std::int64_t first,
                       StationMidi& stations) {
        std::uint64_t taken = 0;
        while (const auto timed = link.front()) {
            band::Command command = timed->command;
            const Last kept = lastOf(command);
            command.frame = frameOf(command, timed->atNs, onTime(timed->atNs), first);
            if (!stations.schedule(command)) {
                restore(command, kept); // taken again with the next cycle
                break;
            }
            link.pop();
            ++taken;
        }
        return taken;
    }
    /// @brief The frame of @p command for @p atNs, which the clock puts on @p onTime, in a
    /// cycle beginning at @p first; remembered as the station's last order.
    std::int64_t frameOf(const band::Command& command, std::int64_t atNs, std::int64_t onTime,
                         std::int64_t first);

private:
    struct Last {
        std::int64_t atNs = std::numeric_limits<std::int64_t>::min();
        std::int64_t frame = 0;
    };

    Last lastOf(const band::Command& command) const;
    void restore(const band::Command& command, const Last& last);

    double frameRate_;
    std::array<Last, band::StationPool::kStations> last_{};
};

} // namespace tonewick::playback
