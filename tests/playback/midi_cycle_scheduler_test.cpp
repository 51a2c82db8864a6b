// The placement of messages on a server's frames, on a simulated server: 48 kHz, 256-frame
// cycles, the steady clock and the server's clock on different bases.
#include "playback/midi_cycle_scheduler.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using tonewick::playback::CycleTiming;
using tonewick::playback::MidiCycleScheduler;
using tonewick::playback::TimedMidiMessage;

constexpr double kRate = 48000.0;
constexpr std::uint32_t kFrames = 256;
constexpr double kPeriodUs = kFrames * 1e6 / kRate;
constexpr double kServerBaseUs = 7'000'000.0;
constexpr std::int64_t kSteadyBaseNs = 123'456'789'000;
// One period and the guard of 0.5 ms (24 frames).
constexpr std::int64_t kLatency = kFrames + 24;

struct Server {
    std::uint32_t firstFrame = 1000; ///< frame time of cycle 0
    double wakeDelayUs = 100;        ///< how long after its first frame a callback runs
    int firstCycle = 0;              ///< the first cycle the client takes part in
};

CycleTiming cycleAt(const Server& server, int cycle) {
    CycleTiming timing;
    timing.firstFrame = server.firstFrame + static_cast<std::uint32_t>(cycle) * kFrames;
    timing.frames = kFrames;
    timing.firstFrameUs = kServerBaseUs + cycle * kPeriodUs;
    timing.periodUs = kPeriodUs;
    timing.nowUs = timing.firstFrameUs + server.wakeDelayUs;
    timing.nowNs = kSteadyBaseNs + std::llround((timing.nowUs - kServerBaseUs) * 1000.0);
    return timing;
}

// Messages sent at the given microseconds after the server's time of cycle 0; each is taken
// by the first callback after its send. The frames they are written at, counted from
// cycle 0's first frame.
std::vector<std::int64_t> framesWritten(const Server& server, const std::vector<double>& sentUs) {
    MidiCycleScheduler scheduler(kRate);
    std::vector<std::int64_t> frames;
    std::size_t taken = 0;
    for (int cycle = server.firstCycle; frames.size() < sentUs.size() && cycle < 1000; ++cycle) {
        const CycleTiming timing = cycleAt(server, cycle);
        scheduler.beginCycle(timing);
        const double nowUs = timing.nowUs - kServerBaseUs;
        for (; taken < sentUs.size() && sentUs[taken] <= nowUs; ++taken) {
            const auto sentNs = kSteadyBaseNs + std::llround(sentUs[taken] * 1000.0);
            EXPECT_TRUE(scheduler.place(TimedMidiMessage{0x90, sentNs}));
        }
        std::uint32_t lastOffset = 0;
        while (const auto due = scheduler.nextDue()) {
            EXPECT_LT(due->offset, kFrames);
            EXPECT_GE(due->offset, lastOffset) << "events of a cycle go in order";
            lastOffset = due->offset;
            frames.push_back(
                static_cast<std::int32_t>(timing.firstFrame + due->offset - server.firstFrame));
        }
    }
    return frames;
}

std::int64_t frameOf(double sentUs) {
    return std::llround(sentUs * kRate / 1e6) + kLatency;
}

struct PlacementCase {
    std::string name;
    Server server;
    std::vector<double> sentUs;
    std::vector<std::int64_t> frames;
};

std::ostream& operator<<(std::ostream& out, const PlacementCase& c) {
    return out << c.name;
}

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, WritesEachMessageOnItsFrame) {
    EXPECT_EQ(framesWritten(GetParam().server, GetParam().sentUs), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Placement,
    ::testing::Values(
        // Ticks 10 ms apart keep 480 frames between them, wherever they fall in a cycle.
        PlacementCase{"ticks",
                      {},
                      {1000, 11000, 21000, 31020.8},
                      {frameOf(1000), frameOf(11000), frameOf(21000), frameOf(31020.8)}},
        // Sent just before and just after a callback runs: one cycle apart in taking, yet
        // the frames are as far apart as the sends.
        PlacementCase{"around a wake-up",
                      {},
                      {kPeriodUs + 99, kPeriodUs + 101},
                      {frameOf(kPeriodUs + 99), frameOf(kPeriodUs + 101)}},
        // A callback that runs late (most of a period after its first frame) changes nothing.
        PlacementCase{"late callbacks",
                      {1, 5000},
                      {1000, 11000, 12345},
                      {frameOf(1000), frameOf(11000), frameOf(12345)}},
        // Frame times wrap around after 2^32 frames.
        PlacementCase{"frame time wraps",
                      {0xFFFFFE00U},
                      {1000, 11000, 21000},
                      {frameOf(1000), frameOf(11000), frameOf(21000)}},
        // Messages sent before the client took part are written at once, in order.
        PlacementCase{"sent before the first cycle",
                      {1000, 100, 10},
                      {0, 1, 60000},
                      {10 * kFrames, 10 * kFrames, frameOf(60000)}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(MidiCycleScheduler, KeepsTheOrderOfSendingWhenTheServersClockStepsBack) {
    MidiCycleScheduler scheduler(kRate);
    CycleTiming cycle = cycleAt({}, 0);
    scheduler.beginCycle(cycle);
    ASSERT_TRUE(scheduler.place({1, cycle.nowNs}));
    // The next cycle's estimate puts the server's time 2 ms later: the same instant maps to
    // an earlier frame.
    CycleTiming next = cycleAt({}, 1);
    next.firstFrameUs += 2000;
    next.nowUs += 2000;
    scheduler.beginCycle(next);
    ASSERT_TRUE(scheduler.place({2, cycle.nowNs + 10}));
    std::vector<std::uint32_t> order;
    for (int i = 2; i < 5; ++i) {
        scheduler.beginCycle(cycleAt({}, i));
        while (const auto due = scheduler.nextDue()) {
            order.push_back(due->message);
        }
    }
    EXPECT_EQ(order, (std::vector<std::uint32_t>{1, 2}));
}

TEST(MidiCycleScheduler, RefusesMessagesBeyondItsRoom) {
    MidiCycleScheduler scheduler(kRate);
    scheduler.beginCycle(cycleAt({}, 0));
    std::size_t placed = 0;
    while (placed < 10'000 && scheduler.place({0x90, cycleAt({}, 0).nowNs})) {
        ++placed;
    }
    EXPECT_EQ(placed, tonewick::playback::MessageQueue::kCapacity);
    scheduler.beginCycle(cycleAt({}, 1));
    while (scheduler.nextDue()) {
    }
    EXPECT_TRUE(scheduler.place({0x90, cycleAt({}, 1).nowNs})) << "room again once written";
}

} // namespace
