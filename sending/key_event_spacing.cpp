#include "sending/key_event_spacing.h"

#include <algorithm>

namespace tonewick::sending {

Time KeyEventSpacing::place(Time made, Time now, std::optional<Time> idleSince) {
    if (idleSince && delay_ > Time::zero()) {
        const Time pause = made + delay_ - *idleSince;
        delay_ -= std::clamp(pause - wordGap_, Time::zero(), delay_);
    }
    if (made + delay_ < now - kTolerance) {
        delay_ = now - made;
    }
    return made + delay_;
}

} // namespace tonewick::sending
