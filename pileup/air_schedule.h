#pragma once

#include "pileup/station.h"

#include <optional>
#include <vector>

namespace tonewick::pileup {

/// @brief The stations' transmissions decided but not yet begun, in the order they begin. A
/// transmission goes on the air at its start and is never taken back then; one that has not
/// begun is dropped when the learner starts sending first.
class AirSchedule {
public:
    void add(Transmission transmission);
    /// @brief When the next one begins; nothing when none waits.
    std::optional<Time> nextStart() const;
    /// @brief The next one, if it begins by @p now.
    std::optional<Transmission> release(Time now);
    /// @brief Drops every one that would begin at or after @p at.
    void dropFrom(Time at);
    bool empty() const { return waiting_.empty(); }
    /// @brief The end of the last one on the air so far.
    Time quietFrom() const { return quietFrom_; }

private:
    std::vector<Transmission> waiting_; ///< by start; equal starts in the order added
    Time quietFrom_{};
};

} // namespace tonewick::pileup
