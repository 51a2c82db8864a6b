#include "playback/stream_clock.h"

#include <algorithm>
#include <cmath>

namespace tonewick::playback {

void StreamClock::bufferStarted(std::int64_t firstSample, int frames, std::int64_t nowNs) {
    if (!started_) {
        originNs_ = nowNs;
    }
    // Relative to the first buffer, so that the doubles stay small and exact.
    const double streamNs = static_cast<double>(firstSample) / sampleRate_ * 1e9;
    noteLead(std::llround(double(nowNs - originNs_) - streamNs), nowNs);
    bufferStart_ = firstSample;
    periodNs_ = std::max<std::int64_t>(periodNs_, std::llround(frames * 1e9 / sampleRate_));
    const std::int64_t measured = minLeadNs();
    leadNs_ = held_ && started_ ? heldLead(measured, nowNs - lastBufferNs_) : measured;
    lastBufferNs_ = nowNs;
    started_ = true;
}

void StreamClock::noteLead(std::int64_t bufferLeadNs, std::int64_t nowNs) {
    const std::int64_t id = nowNs / bucketNs_;
    if (buckets_[latest_].id != id) {
        latest_ = (latest_ + 1) % kBuckets;
        buckets_[latest_] = {id, bufferLeadNs};
    }
    Bucket& bucket = buckets_[latest_];
    bucket.minLeadNs = std::min(bucket.minLeadNs, bufferLeadNs);
}

// Inside the band the held lead stays; outside it, it moves toward the band's edge no faster
// than the slew. Past a limit (wake-ups earlier than any before, or later by milliseconds)
// it goes to the edge at once: a jump costs an interval, a message in a buffer already
// rendered would cost more.
std::int64_t StreamClock::heldLead(std::int64_t measuredNs, std::int64_t elapsedNs) const {
    const std::int64_t low = measuredNs - kHoldBelowNs;
    const std::int64_t high = measuredNs + kHoldAboveNs;
    if (leadNs_ > measuredNs + kJumpAboveNs || leadNs_ < measuredNs - kJumpBelowNs) {
        return std::clamp(leadNs_, low, high);
    }
    const auto step = static_cast<std::int64_t>(std::ceil(kHoldSlew * double(elapsedNs)));
    return leadNs_ + std::clamp(std::clamp(leadNs_, low, high) - leadNs_, -step, step);
}

std::int64_t StreamClock::minLeadNs() const {
    std::int64_t lowest = buckets_[latest_].minLeadNs;
    for (const Bucket& bucket : buckets_) {
        if (bucket.id >= 0) {
            lowest = std::min(lowest, bucket.minLeadNs);
        }
    }
    return lowest;
}

std::int64_t StreamClock::onTimeSample(std::int64_t sentNs) const {
    const std::int64_t targetNs = sentNs - originNs_ - leadNs_ + periodNs_ + kGuardNs;
    return static_cast<std::int64_t>(
        std::llround(static_cast<double>(targetNs) * sampleRate_ / 1e9));
}

std::int64_t StreamClock::sentNsOf(std::int64_t sample) const {
    const auto targetNs =
        static_cast<std::int64_t>(std::llround(static_cast<double>(sample) * 1e9 / sampleRate_));
    return targetNs + originNs_ + leadNs_ - periodNs_ - kGuardNs;
}

std::int64_t StreamClock::sampleFor(std::int64_t sentNs) {
    lastPlaced_ = std::max({onTimeSample(sentNs), bufferStart_, lastPlaced_});
    return lastPlaced_;
}

} // namespace tonewick::playback
