#pragma once

#include "band/station_command.h"
#include "band/station_pool.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tonewick::band {

/// @brief Commands waiting for their frame, earliest first and, on one frame, in the order
/// given. Fixed room: nothing allocates.
class CommandSchedule {
public:
    static constexpr std::size_t kCapacity = 512;

    /// @brief False when full.
    bool insert(const Command& command);
    /// @brief insert(), and a stop or a removal first drops what was given before it for
    /// that station from its frame on (each text reported, unfinished): Stop stops what is
    /// waiting too, while a list given in order of time loses nothing by it.
    bool take(const Command& command, StationReports& reports);
    bool empty() const { return count_ == 0; }
    bool full() const { return count_ == kCapacity; }
    const Command& front() const { return items_[count_ - 1]; }
    void popFront() { --count_; }
    /// @brief Takes out every command @p drop(command) is true of, calling @p taken on each.
    template <typename Drop, typename Taken> void remove(Drop drop, Taken taken) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count_; ++i) {
            if (drop(items_[i])) {
                taken(items_[i]);
            } else {
                items_[kept++] = items_[i];
            }
        }
        count_ = kept;
    }

private:
    // Latest first: the earliest is taken off the end.
    std::array<Command, kCapacity> items_{};
    std::size_t count_ = 0;
};

} // namespace tonewick::band
