#include "playback/midi_cycle_scheduler.h"

#include <algorithm>
#include <cmath>

namespace tonewick::playback {
namespace {

// Frame times wrap around (32 bits, a day at 48 kHz): compare them by their difference.
std::int32_t framesBetween(std::uint32_t from, std::uint32_t to) {
    return static_cast<std::int32_t>(to - from);
}

} // namespace

MidiCycleScheduler::MidiCycleScheduler(double sampleRate)
    : guardFrames_(static_cast<std::uint32_t>(std::ceil(kGuardUs * sampleRate / 1e6))) {}

void MidiCycleScheduler::beginCycle(const CycleTiming& cycle) {
    cycle_ = cycle;
    nextOffset_ = 0;
}

std::uint32_t MidiCycleScheduler::frameFor(std::int64_t sentNs) const {
    const double sentUs = cycle_.nowUs - static_cast<double>(cycle_.nowNs - sentNs) / 1000.0;
    const double framesPerUs =
        cycle_.periodUs > 0 ? cycle_.frames / cycle_.periodUs : 0.0; // no timing: at once
    const double fromFirst = (sentUs - cycle_.firstFrameUs) * framesPerUs + latencyFrames();
    return cycle_.firstFrame +
           static_cast<std::uint32_t>(static_cast<std::int32_t>(std::llround(fromFirst)));
}

bool MidiCycleScheduler::place(const TimedMidiMessage& message) {
    if (count_ == placed_.size()) {
        return false;
    }
    std::uint32_t frame = frameFor(message.sentNs);
    // The server's clock estimate moves a little between cycles; the order of sending holds.
    if (anyPlaced_ && framesBetween(lastFrame_, frame) < 0) {
        frame = lastFrame_;
    }
    placed_[(head_ + count_) % placed_.size()] = {message.message, frame};
    ++count_;
    lastFrame_ = frame;
    anyPlaced_ = true;
    return true;
}

std::optional<DueMessage> MidiCycleScheduler::nextDue() {
    if (count_ == 0) {
        return std::nullopt;
    }
    const Placed& next = placed_[head_];
    const std::int32_t offset = framesBetween(cycle_.firstFrame, next.frame);
    if (offset >= static_cast<std::int32_t>(cycle_.frames)) {
        return std::nullopt;
    }
    nextOffset_ = std::max(nextOffset_, static_cast<std::uint32_t>(std::max(offset, 0)));
    head_ = (head_ + 1) % placed_.size();
    --count_;
    return DueMessage{next.message, nextOffset_};
}

} // namespace tonewick::playback
