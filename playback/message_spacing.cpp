#include "playback/message_spacing.h"

#include <algorithm>
#include <cmath>

namespace tonewick::playback {
namespace {

std::size_t noteIndex(std::uint32_t message) {
    return (message & 0x0FU) * 128U + ((message >> 8U) & 0x7FU);
}

void add(MessageSpacing::Placements& placements, const MessageSpacing::Placement& placement) {
    placements.items[placements.count++] = placement;
}

} // namespace

MessageSpacing::Placements MessageSpacing::take(std::uint32_t message, std::int64_t sentNs,
                                                std::int64_t onTime, std::int64_t earliest) {
    Placements placements;
    if (held_) {
        if (dropsHeldElement(message, sentNs, onTime, earliest)) {
            return placements;
        }
        add(placements, place(held_->message, held_->sentNs, held_->onTime, earliest));
        held_.reset();
    }
    if (isNoteOn(message) && sounding_.none() && isStale(onTime, earliest)) {
        held_ = Held{message, sentNs, onTime};
        return placements;
    }
    add(placements, place(message, sentNs, onTime, earliest));
    return placements;
}

MessageSpacing::Placements MessageSpacing::flush(std::int64_t earliest) {
    Placements placements;
    if (held_) {
        add(placements, place(held_->message, held_->sentNs, held_->onTime, earliest));
        held_.reset();
    }
    return placements;
}

// The element was never heard and is long past: its time is cut out along with it, so the
// next element follows the one before it after the silence that preceded it as sent.
bool MessageSpacing::dropsHeldElement(std::uint32_t message, std::int64_t sentNs,
                                      std::int64_t onTime, std::int64_t earliest) {
    const bool endsHeld = isNoteMessage(message) && !isNoteOn(message) &&
                          noteIndex(message) == noteIndex(held_->message);
    if (!endsHeld || !isStale(onTime, earliest)) {
        return false;
    }
    anchorSentNs_ += sentNs - lastSentNs_;
    lastSentNs_ = sentNs;
    held_.reset();
    return true;
}

bool MessageSpacing::isStale(std::int64_t onTime, std::int64_t earliest) const {
    const auto staleSamples =
        static_cast<std::int64_t>(std::llround(double(kStaleNs) * sampleRate_ / 1e9));
    return onTime < earliest - staleSamples;
}

MessageSpacing::Placement MessageSpacing::place(std::uint32_t message, std::int64_t sentNs,
                                                std::int64_t onTime, std::int64_t earliest) {
    const std::int64_t sample = spacedSample(sentNs, onTime, earliest);
    lastSample_ = sample;
    lastSentNs_ = sentNs;
    follow(message);
    return {message, sample};
}

// Inside a run, or while a note sounds, a message keeps its distance from the one before;
// only in a silence outside a run does the placement go back to the stream clock's.
std::int64_t MessageSpacing::spacedSample(std::int64_t sentNs, std::int64_t onTime,
                                          std::int64_t earliest) {
    const std::int64_t floor = std::max(earliest, lastSample_);
    std::int64_t sample = std::max(onTime, floor);
    if (anchored_ && (runActive_ || sounding_.any())) {
        const double sinceAnchor = double(sentNs - anchorSentNs_) * sampleRate_ / 1e9;
        sample = anchorSample_ + static_cast<std::int64_t>(std::llround(sinceAnchor));
        if (sample >= floor) {
            return sample;
        }
        sample = floor;
    }
    anchored_ = true;
    anchorSample_ = sample;
    anchorSentNs_ = sentNs;
    return sample;
}

void MessageSpacing::follow(std::uint32_t message) {
    if (message == kRunStartsMarker || message == kRunEndsMarker) {
        runActive_ = message == kRunStartsMarker;
    } else if (isNoteMessage(message)) {
        sounding_.set(noteIndex(message), isNoteOn(message));
    }
}

} // namespace tonewick::playback
