#include "playback/midi_cycle_scheduler.h"

#include "playback/short_message.h"

#include <algorithm>

namespace tonewick::playback {

void MidiCycleScheduler::beginCycle(const CycleStart& cycle) {
    // The server's 32-bit frame time wraps after a day at 48 kHz; its steps do not.
    if (started_) {
        firstFrame_ += static_cast<std::int32_t>(cycle.firstFrame - lastFrameTime_);
    }
    started_ = true;
    lastFrameTime_ = cycle.firstFrame;
    frames_ = cycle.frames;
    nextOffset_ = 0;
    clock_.bufferStarted(firstFrame_, static_cast<int>(cycle.frames), cycle.nowNs);
}

void MidiCycleScheduler::restartClock() {
    clock_ = StreamClock(sampleRate_, kLeadBucketNs);
    clock_.holdLead(inRun_);
}

bool MidiCycleScheduler::place(const TimedMidiMessage& message) {
    if (isMarker(message.message)) {
        if (message.message == kRunStartsMarker || message.message == kRunEndsMarker) {
            inRun_ = message.message == kRunStartsMarker;
            clock_.holdLead(inRun_);
        }
        return true;
    }
    if (count_ == placed_.size()) {
        return false;
    }
    // Placed in the order of sending, also across a restart of the clock.
    const std::int64_t frame = message.immediate ? firstFrame_ : clock_.sampleFor(message.sentNs);
    lastPlaced_ = std::max(frame, lastPlaced_);
    placed_[(head_ + count_) % placed_.size()] = {message.message, lastPlaced_};
    ++count_;
    return true;
}

std::optional<DueMessage> MidiCycleScheduler::nextDue() {
    if (count_ == 0) {
        return std::nullopt;
    }
    const Placed& next = placed_[head_];
    const std::int64_t offset = next.frame - firstFrame_;
    if (offset >= frames_) {
        return std::nullopt;
    }
    nextOffset_ =
        std::max(nextOffset_, static_cast<std::uint32_t>(std::max<std::int64_t>(offset, 0)));
    head_ = (head_ + 1) % placed_.size();
    --count_;
    return DueMessage{next.message, nextOffset_};
}

} // namespace tonewick::playback
