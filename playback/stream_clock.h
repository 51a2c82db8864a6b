#pragma once

#include <array>
#include <cstdint>

namespace tonewick::playback {

/// @brief Learns how an audio stream's samples line up with the steady clock, from the
/// instants the driver asks for each buffer, and places a message sent at a given instant
/// on the sample that keeps every message the same distance from its sending.
///
/// A driver renders a buffer some time before it is heard, and that lead varies from buffer
/// to buffer (a blocking driver renders in bursts). For a buffer starting at sample n asked
/// for at instant c, lead = c - n / rate. Sample n is heard at n / rate + K for a steady K,
/// so a message sent at t and placed at sample (t - minLead + period + guard) × rate is
/// heard a fixed time after t, and its buffer is never rendered before t, as long as the
/// smallest lead is one the driver still reaches. It is taken over the last few buckets of
/// time in which the driver asked for a buffer, not the last few buckets of time: a stream
/// to a sound server is asked for in bursts as far apart as half its queue (some 50 ms at a
/// 120 ms queue, 100 ms at 200 ms), and a window of time shorter than that would hold only
/// the burst under way, whose first buffers have the largest lead, so every message would be
/// placed a burst too early and land on the start of a later burst. Counted in buckets that
/// saw a buffer, the window holds the end of the last burst, and the clock still follows
/// drift and a stream that fell behind within a few bursts. Used only on the audio thread.
class StreamClock {
public:
    // Four buckets that saw a buffer: at least the burst under way and the end of the one
    // before, yet few enough that a stream which fell behind (an underrun, a missed cycle)
    // or runs slow is followed again soon.
    static constexpr std::int64_t kBucketNs = 12'500'000;
    static constexpr std::size_t kBuckets = 4;
    /// @brief Room between the latest possible rendering of a message's buffer and the send.
    static constexpr std::int64_t kGuardNs = 500'000;

    /// @brief @p bucketNs: the smallest lead is taken over the last kBuckets of these in
    /// which a buffer was asked for.
    explicit StreamClock(double sampleRate, std::int64_t bucketNs = kBucketNs)
        : sampleRate_(sampleRate), bucketNs_(bucketNs) {}

    /// @brief A buffer of @p frames starting at stream sample @p firstSample is asked for at
    /// @p nowNs.
    void bufferStarted(std::int64_t firstSample, int frames, std::int64_t nowNs);
    /// @brief The stream sample for a message sent at @p sentNs; never before the buffer
    /// being rendered, and never before the sample given to the message before it.
    std::int64_t sampleFor(std::int64_t sentNs);
    /// @brief The stream sample heard the fixed time after @p sentNs, even when it is past.
    std::int64_t onTimeSample(std::int64_t sentNs) const;
    /// @brief The instant of sending that onTimeSample() puts on @p sample: when a sample
    /// played is told back (a station's text ended there), in the senders' own time.
    std::int64_t sentNsOf(std::int64_t sample) const;
    /// @brief The first sample of the buffer being rendered.
    std::int64_t bufferStart() const { return bufferStart_; }
    bool started() const { return started_; }

private:
    struct Bucket {
        std::int64_t id = -1;
        std::int64_t minLeadNs = 0;
    };

    std::int64_t minLeadNs() const;

    double sampleRate_;
    std::int64_t bucketNs_;
    std::int64_t originNs_ = 0;
    std::array<Bucket, kBuckets> buckets_{};
    std::size_t latest_ = 0; ///< the bucket being filled, in buckets_
    std::int64_t bufferStart_ = 0;
    std::int64_t periodNs_ = 0;
    std::int64_t lastPlaced_ = 0;
    bool started_ = false;
};

} // namespace tonewick::playback
