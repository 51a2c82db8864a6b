#include "playback/message_backlog.h"

#include "playback/midi_apply.h"
#include "playback/short_message.h"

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
// only the state they leave behind counts. A note's Note On and the Note Off after it go
// together, whole elements, so that a sounding note's Note Off is never lost to a later
// Note On (that would join two elements); of other messages the last one per target stays.
void MessageBacklog::dropOverridden() {
    messages_.erase(messages_.begin(), messages_.begin() + static_cast<std::ptrdiff_t>(next_));
    next_ = 0;
    std::vector<bool> dropped(messages_.size(), false);
    for (std::size_t i = 0; i < messages_.size(); ++i) {
        const std::uint32_t target = messageTarget(messages_[i].message);
        const auto later = std::find_if(
            messages_.begin() + static_cast<std::ptrdiff_t>(i) + 1, messages_.end(),
            [target](const TimedMidiMessage& m) { return messageTarget(m.message) == target; });
        if (later == messages_.end() || dropped[i]) {
            continue;
        }
        const auto laterIndex = static_cast<std::size_t>(later - messages_.begin());
        if (!isNoteMessage(messages_[i].message)) {
            dropped[i] = true;
        } else if (isNoteOn(messages_[i].message) && !isNoteOn(later->message)) {
            dropped[i] = true;
            dropped[laterIndex] = true;
        }
    }
    std::vector<TimedMidiMessage> kept;
    kept.reserve(kCapacity);
    for (std::size_t i = 0; i < messages_.size(); ++i) {
        if (!dropped[i]) {
            kept.push_back(messages_[i]);
        }
    }
    messages_.swap(kept);
}

} // namespace tonewick::playback
