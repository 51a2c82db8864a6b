#pragma once

#include "playback/message_queue.h"

#include <cstddef>
#include <vector>

namespace tonewick::playback {

/// @brief Where messages wait, in order, while the queue to the audio thread is full (the
/// audio driver stalled). Its room is reserved up front; when that too runs out, whole
/// elements (a Note On and the Note Off after it) and messages that a later one overrides
/// (the same controller) are dropped, so what the synthesizer ends up with stays the same
/// and no two elements are joined. Not thread-safe: its owner locks.
class MessageBacklog {
public:
    static constexpr std::size_t kCapacity = 1024;

    MessageBacklog() { messages_.reserve(kCapacity); }

    bool empty() const { return next_ == messages_.size(); }
    /// @brief False only when even the dropping of overridden messages leaves no room.
    bool push(const TimedMidiMessage& message);
    /// @brief The oldest message; only when not empty.
    const TimedMidiMessage& front() const { return messages_[next_]; }
    void pop();

private:
    void dropOverridden();

    std::vector<TimedMidiMessage> messages_;
    std::size_t next_ = 0;
};

} // namespace tonewick::playback
