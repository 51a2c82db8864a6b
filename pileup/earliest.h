#pragma once

#include "pileup/on_air.h"

#include <optional>
#include <utility>

namespace tonewick::pileup {

/// @brief The earliest of the moments considered, with what is due then: what an engine without
/// a clock runs next. Of moments alike, the one considered first.
template <typename Event> class Earliest {
public:
    void consider(std::optional<Time> at, Event event) {
        if (at && (!next_ || *at < next_->first)) {
            next_ = std::pair{*at, event};
        }
    }
    const std::optional<std::pair<Time, Event>>& next() const { return next_; }

private:
    std::optional<std::pair<Time, Event>> next_;
};

} // namespace tonewick::pileup
