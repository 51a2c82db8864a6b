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
/// drift and a stream that fell behind within a few bursts.
///
/// The smallest lead of a window still moves by a frame or two when the window slides past
/// an early wake-up or a new one comes: the earliest wake-ups of a busy machine wander by
/// some 100 us from one half second to the next. Where the spacing of messages depends on
/// the clock alone (a JACK port), the lead can be held still while a run of them is placed
/// (holdLead()): it then moves only when the measured lead leaves a band around it, no faster
/// than a sound card's clock drifts, and at once only when the measured lead has fallen so
/// far below it that a message would land in a buffer already rendered (or risen so far above
/// it that the latency grew by milliseconds). Used only on the audio thread.
class StreamClock {
public:
    // Four buckets that saw a buffer: at least the burst under way and the end of the one
    // before, yet few enough that a stream which fell behind (an underrun, a missed cycle)
    // or runs slow is followed again soon.
    static constexpr std::int64_t kBucketNs = 12'500'000;
    static constexpr std::size_t kBuckets = 4;
    /// @brief Room between the latest possible rendering of a message's buffer and the send.
    static constexpr std::int64_t kGuardNs = 500'000;
    /// @brief While held, the lead stays put as long as the measured one is within a band
    /// around it: up to kHoldAboveNs below it (messages that much nearer the start of the
    /// buffer that takes them: twice the wander of a busy machine's earliest wake-ups) and
    /// kHoldBelowNs above it (messages that much later: latency, never an interval).
    static constexpr std::int64_t kHoldAboveNs = 200'000;
    static constexpr std::int64_t kHoldBelowNs = 1'000'000;
    /// @brief Beyond the band, the held lead moves toward it by at most this much per
    /// nanosecond that passes (100 ppm): as fast as a sound card's clock drifts from the
    /// system's, and a 4-dit interval at 44 WPM changes by half a frame at most meanwhile.
    static constexpr double kHoldSlew = 100e-6;
    /// @brief A held lead this far above the measured one goes to the band's edge at once:
    /// still within the guard, so a message never lands in a buffer already rendered; so
    /// does one this far below it, whose latency grew by milliseconds.
    static constexpr std::int64_t kJumpAboveNs = 350'000;
    static constexpr std::int64_t kJumpBelowNs = 5'000'000;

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
    /// @brief True while a run of messages is placed whose spacing depends on this clock:
    /// the lead is held (see the class). False: it follows the smallest lead measured.
    void holdLead(bool hold) { held_ = hold; }
    /// @brief The first sample of the buffer being rendered.
    std::int64_t bufferStart() const { return bufferStart_; }
    bool started() const { return started_; }

private:
    struct Bucket {
        std::int64_t id = -1;
        std::int64_t minLeadNs = 0;
    };

    void noteLead(std::int64_t bufferLeadNs, std::int64_t nowNs);
    std::int64_t minLeadNs() const;
    std::int64_t heldLead(std::int64_t measuredNs, std::int64_t elapsedNs) const;

    double sampleRate_;
    std::int64_t bucketNs_;
    std::int64_t originNs_ = 0;
    std::array<Bucket, kBuckets> buckets_{};
    std::size_t latest_ = 0; ///< the bucket being filled, in buckets_
    std::int64_t bufferStart_ = 0;
    std::int64_t periodNs_ = 0;
    std::int64_t lastPlaced_ = 0;
    std::int64_t leadNs_ = 0; ///< the lead placed by: the measured one, or held
    std::int64_t lastBufferNs_ = 0;
    bool held_ = false;
    bool started_ = false;
};

} // namespace tonewick::playback
