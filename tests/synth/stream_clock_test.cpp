#include "playback/stream_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using tonewick::playback::StreamClock;

constexpr double kRate = 48000.0;
constexpr int kFrames = 256;
constexpr std::int64_t kPeriodNs = 5'333'333; // 256 frames at 48 kHz
constexpr std::int64_t kStartNs = 1'000'000'000;

// A driver that asks for buffer b at askedAtNs(b); the stream plays sample n at
// kStartNs + n / rate + kOutputDelayNs.
struct Driver {
    virtual ~Driver() = default;
    virtual std::int64_t askedAtNs(int buffer) const = 0;
};

// Asks exactly one period ahead of playing each buffer, like a callback driver.
struct SteadyDriver : Driver {
    std::int64_t askedAtNs(int buffer) const override { return kStartNs + buffer * kPeriodNs; }
};

// Blocks on a full queue and then refills @p burst buffers at once, like a driver that
// writes to an audio server: the lead swings by burst - 1 periods. A sound server takes a
// stream in chunks of about half its queue: ten buffers at a 120 ms queue, twenty at 200 ms,
// more apart than the clock's buckets span.
struct BurstyDriver : Driver {
    explicit BurstyDriver(int burst) : burst(burst) {}
    std::int64_t askedAtNs(int buffer) const override {
        return kStartNs + (buffer / burst) * burst * kPeriodNs + (buffer % burst) * 20'000;
    }
    int burst;
};

double sampleTimeNs(std::int64_t sample) {
    return static_cast<double>(sample) / kRate * 1e9;
}

// Sends a message every 7.3 ms and returns, for each, how long after its send its sample
// comes on the stream's timeline, checking that its buffer was not asked for before it.
std::vector<double> placementDelaysNs(const Driver& driver) {
    StreamClock clock(kRate);
    std::vector<double> delays;
    std::int64_t nextSendNs = kStartNs + 600'000'000;
    for (int buffer = 0; buffer < 1000; ++buffer) {
        const std::int64_t askedNs = driver.askedAtNs(buffer);
        clock.bufferStarted(std::int64_t{buffer} * kFrames, kFrames, askedNs);
        while (nextSendNs <= askedNs) {
            const std::int64_t sample = clock.sampleFor(nextSendNs);
            const auto placedIn = static_cast<int>(sample / kFrames);
            EXPECT_GE(driver.askedAtNs(placedIn), nextSendNs) << "rendered before it was sent";
            delays.push_back(sampleTimeNs(sample) - double(nextSendNs - kStartNs));
            nextSendNs += 7'300'000;
        }
    }
    return delays;
}

double spreadNs(const std::vector<double>& values) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return *high - *low;
}

TEST(StreamClock, PlacesEveryMessageTheSameTimeAfterItsSend) {
    const double oneSampleNs = 1e9 / kRate;
    EXPECT_LE(spreadNs(placementDelaysNs(SteadyDriver{})), oneSampleNs);
    for (const int burst : {3, 10, 20}) {
        EXPECT_LE(spreadNs(placementDelaysNs(BurstyDriver{burst})), oneSampleNs)
            << "bursts of " << burst;
    }
}

TEST(StreamClock, LateMessagesGoToTheBufferBeingRenderedAndKeepTheirOrder) {
    StreamClock clock(kRate);
    clock.bufferStarted(0, kFrames, kStartNs);
    clock.bufferStarted(kFrames, kFrames, kStartNs + kPeriodNs);
    const std::int64_t onTime = clock.sampleFor(kStartNs + kPeriodNs);
    EXPECT_GT(onTime, kFrames);
    EXPECT_EQ(clock.sampleFor(kStartNs - 50'000'000), onTime) << "not before an earlier one";

    StreamClock fresh(kRate);
    fresh.bufferStarted(4 * kFrames, kFrames, kStartNs);
    EXPECT_GE(fresh.sampleFor(0), 4 * kFrames) << "not before the buffer being rendered";
}

TEST(StreamClock, FollowsAStreamThatFellBehind) {
    // After a stall the stream plays everything 40 ms later than before; the lead measured
    // before the stall ages out and messages are placed for the new timeline again.
    StreamClock clock(kRate);
    std::int64_t buffer = 0;
    for (; buffer < 300; ++buffer) {
        clock.bufferStarted(buffer * kFrames, kFrames, kStartNs + buffer * kPeriodNs);
    }
    const std::int64_t sentNs = kStartNs + buffer * kPeriodNs;
    const double before = sampleTimeNs(clock.sampleFor(sentNs)) - double(sentNs - kStartNs);
    const std::int64_t stallNs = 40'000'000;
    for (; buffer < 400; ++buffer) {
        clock.bufferStarted(buffer * kFrames, kFrames, kStartNs + stallNs + buffer * kPeriodNs);
    }
    const std::int64_t laterNs = kStartNs + stallNs + buffer * kPeriodNs;
    const double after = sampleTimeNs(clock.sampleFor(laterNs)) - double(laterNs - kStartNs);
    EXPECT_NEAR(after - before, -double(stallNs), 1e9 / kRate);
}

} // namespace
