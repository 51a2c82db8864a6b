#pragma once

#include "sending/key_timing.h"

#include <optional>

namespace tonewick::sending {

/// @brief Where the keyer takes a key event: at the time it was made, as long as it comes
/// in time. One that comes later than the tolerance (the key adapter's server stalled, the
/// events of seconds delivered together) is taken when it comes, and every later event is
/// delayed as much, so that marks, spaces and paddle elements keep the lengths they were
/// made with instead of running onto one instant. The delay is given back in a pause of
/// the keyer longer than a word gap, of which a word gap is kept, so no character or word
/// runs into the one before it. Clock-free: every call carries its times.
class KeyEventSpacing {
public:
    /// @brief Events later than this are delayed: more than a JACK period of 1,024 frames
    /// and a thread's hand-over, less than the shortest element a fist makes.
    static constexpr Time kTolerance = std::chrono::milliseconds(30);

    /// @brief @p wordGap: the keyer's word gap, the least pause left after a give-back.
    explicit KeyEventSpacing(Time wordGap) : wordGap_(wordGap) {}

    /// @brief The keyer's time for an event made at @p made and handed on at @p now (by the
    /// input to the keyer's thread: a wait of that thread's own is no lateness). A time
    /// after @p now is an event that waits behind the delayed ones. @p idleSince: the time
    /// of the keyer's last edge while it is idle (nothing held, no element under way, no
    /// event waiting); none while it is busy.
    Time place(Time made, Time now, std::optional<Time> idleSince);
    Time delay() const { return delay_; }

private:
    Time wordGap_;
    Time delay_{};
};

} // namespace tonewick::sending
