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
    const auto leadNs =
        static_cast<std::int64_t>(std::llround(double(nowNs - originNs_) - streamNs));
    const std::int64_t id = nowNs / bucketNs_;
    if (buckets_[latest_].id != id) {
        latest_ = (latest_ + 1) % kBuckets;
        buckets_[latest_] = {id, leadNs};
    }
    Bucket& bucket = buckets_[latest_];
    bucket.minLeadNs = std::min(bucket.minLeadNs, leadNs);
    bufferStart_ = firstSample;
    periodNs_ = std::max<std::int64_t>(periodNs_, std::llround(frames * 1e9 / sampleRate_));
    started_ = true;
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
    const std::int64_t targetNs = sentNs - originNs_ - minLeadNs() + periodNs_ + kGuardNs;
    return static_cast<std::int64_t>(
        std::llround(static_cast<double>(targetNs) * sampleRate_ / 1e9));
}

std::int64_t StreamClock::sentNsOf(std::int64_t sample) const {
    const auto targetNs =
        static_cast<std::int64_t>(std::llround(static_cast<double>(sample) * 1e9 / sampleRate_));
    return targetNs + originNs_ + minLeadNs() - periodNs_ - kGuardNs;
}

std::int64_t StreamClock::sampleFor(std::int64_t sentNs) {
    lastPlaced_ = std::max({onTimeSample(sentNs), bufferStart_, lastPlaced_});
    return lastPlaced_;
}

} // namespace tonewick::playback
