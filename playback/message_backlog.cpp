#include "playback/message_backlog.h"

#include "playback/midi_apply.h"

#include <algorithm>

namespace tonewick::playback {
bool MessageBacklog::push(const TimedMidiMessage& message) {
    if (messages_.size() == kCapacity) {
        dropOverridden();
    }
    if (messages_.size() == kCapacity) {
        return false;
    }
    messages_.push_back(message);
    return true;
}

void MessageBacklog::pop() {
    ++next_;
    if (empty()) {
        messages_.clear();
        next_ = 0;
    }
}

// The driver has been stalled for a long while: what these messages played was never heard,
// only the state they leave behind counts.
void MessageBacklog::dropOverridden() {
    messages_.erase(messages_.begin(), messages_.begin() + static_cast<std::ptrdiff_t>(next_));
    next_ = 0;
    std::vector<TimedMidiMessage> kept;
    kept.reserve(kCapacity);
    for (std::size_t i = 0; i < messages_.size(); ++i) {
        const std::uint32_t target = messageTarget(messages_[i].message);
        const bool overridden =
            std::any_of(messages_.begin() + static_cast<std::ptrdiff_t>(i) + 1, messages_.end(),
                        [target](const TimedMidiMessage& later) {
                            return messageTarget(later.message) == target;
                        });
        if (!overridden) {
            kept.push_back(messages_[i]);
        }
    }
    messages_.swap(kept);
}

} // namespace tonewick::playback
