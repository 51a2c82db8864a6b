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

using tonewick::playback::CycleStart;
using tonewick::playback::MidiCycleScheduler;
using tonewick::playback::TimedMidiMessage;

constexpr double kRate = 48000.0;
constexpr std::uint32_t kFrames = 256;
constexpr double kPeriodUs = kFrames * 1e6 / kRate;
constexpr std::int64_t kSteadyBaseNs = 123'456'789'000;
constexpr double kWakeUs = 100; // the earliest a callback runs after its cycle's first frame
// One period and the guard of 0.5 ms (24 frames).
constexpr std::int64_t kLatency = kFrames + 24;

struct Server {
    std::uint32_t firstFrame = 1000; ///< frame time of cycle 0
    int lateEvery = 0;               ///< every so many cycles a callback runs late
    double lateUs = 0;               ///< by this much
    int firstCycle = 0;              ///< the first cycle the client takes part in
};

double wakeUs(const Server& server, int cycle) {
    const bool late = server.lateEvery > 0 && cycle % server.lateEvery == 1;
    return cycle * kPeriodUs + kWakeUs + (late ? server.lateUs : 0.0);
}

CycleStart cycleAt(const Server& server, int cycle) {
    return {server.firstFrame + static_cast<std::uint32_t>(cycle) * kFrames, kFrames,
            kSteadyBaseNs + std::llround(wakeUs(server, cycle) * 1000.0)};
}

// Messages sent at the given microseconds after cycle 0 began (those marked in @p immediate
// as a keyed tone's); each is taken by the first callback after its send. The frames they are
// written at, counted from cycle 0's first.
std::vector<std::int64_t> framesWritten(const Server& server, const std::vector<double>& sentUs,
                                        const std::vector<bool>& immediate = {}) {
    MidiCycleScheduler scheduler(kRate);
    std::vector<std::int64_t> frames;
    std::size_t taken = 0;
    for (int cycle = server.firstCycle; frames.size() < sentUs.size() && cycle < 1000; ++cycle) {
        const CycleStart start = cycleAt(server, cycle);
        scheduler.beginCycle(start);
        for (; taken < sentUs.size() && sentUs[taken] <= wakeUs(server, cycle); ++taken) {
            const auto sentNs = kSteadyBaseNs + std::llround(sentUs[taken] * 1000.0);
            const bool now = taken < immediate.size() && immediate[taken];
            EXPECT_TRUE(scheduler.place(TimedMidiMessage{0x90, sentNs, now}));
        }
        std::uint32_t lastOffset = 0;
        while (const auto due = scheduler.nextDue()) {
            EXPECT_LT(due->offset, kFrames);
            EXPECT_GE(due->offset, lastOffset) << "events of a cycle go in order";
            lastOffset = due->offset;
            frames.push_back(
                static_cast<std::int32_t>(start.firstFrame + due->offset - server.firstFrame));
        }
    }
    return frames;
}

// The frame of a send: its distance from the earliest wake-ups, one period and the guard on.
std::int64_t frameOf(double sentUs) {
    return std::llround((sentUs - kWakeUs) * kRate / 1e6) + kLatency;
}

struct PlacementCase {
    std::string name;
    Server server;
    std::vector<double> sentUs;
    std::vector<std::int64_t> frames;
    std::vector<bool> immediate; ///< a keyed tone's message; none when empty
};

std::ostream& operator<<(std::ostream& out, const PlacementCase& c) {
    return out << c.name;
}

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, WritesEachMessageOnItsFrame) {
    EXPECT_EQ(framesWritten(GetParam().server, GetParam().sentUs, GetParam().immediate),
              GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Placement,
    ::testing::Values(
        // Ticks 10 ms apart keep 480 frames between them, wherever they fall in a cycle.
        PlacementCase{"ticks",
                      {},
                      {1000, 11000, 21000, 31020.8},
                      {frameOf(1000), frameOf(11000), frameOf(21000), frameOf(31020.8)},
                      {}},
        // Sent just before and just after a callback runs: one cycle apart in taking, yet
        // the frames are as far apart as the sends.
        PlacementCase{"around a wake-up",
                      {},
                      {kPeriodUs + kWakeUs - 1, kPeriodUs + kWakeUs + 1},
                      {frameOf(kPeriodUs + kWakeUs - 1), frameOf(kPeriodUs + kWakeUs + 1)},
                      {}},
        // Callbacks that run late (most of a period after their first frame) change nothing.
        PlacementCase{"late callbacks",
                      {1000, 3, 5000},
                      {1000, 11000, 12345},
                      {frameOf(1000), frameOf(11000), frameOf(12345)},
                      {}},
        // Frame times wrap around after 2^32 frames.
        PlacementCase{"frame time wraps",
                      {0xFFFFFE00U, 0, 0, 0},
                      {1000, 11000, 21000},
                      {frameOf(1000), frameOf(11000), frameOf(21000)},
                      {}},
        // Messages sent before the client took part are written at once, in order.
        PlacementCase{"sent before the first cycle",
                      {1000, 0, 0, 10},
                      {0, 1, 60000},
                      {10 * kFrames, 10 * kFrames, frameOf(60000)},
                      {}},
        // A keyed tone starts on the first frame of the next cycle, late callbacks or not.
        PlacementCase{
            "keyed tone", {1000, 3, 5000}, {1000, 11000}, {kFrames, 3 * kFrames}, {true, true}},
        // Keyed just after a script's note was sent: not before that note.
        PlacementCase{"keyed after a script's note",
                      {},
                      {1000, 1100},
                      {frameOf(1000), frameOf(1000)},
                      {false, true}},
        // A script's note sent after a keyed tone keeps its own frame.
        PlacementCase{"script's note after a keyed tone",
                      {},
                      {1000, 1100},
                      {kFrames, frameOf(1100)},
                      {true, false}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(MidiCycleScheduler, KeepsTheOrderOfSendingWhenAnEarlierWakeUpMovesTheClock) {
    MidiCycleScheduler scheduler(kRate);
    // A first callback 2 ms late, then one on time: the same instant now maps to a frame
    // 96 frames earlier.
    const CycleStart late{0, kFrames, kSteadyBaseNs + 2'000'000};
    scheduler.beginCycle(late);
    ASSERT_TRUE(scheduler.place({1, late.nowNs}));
    scheduler.beginCycle({kFrames, kFrames, kSteadyBaseNs + std::llround(kPeriodUs * 1000)});
    ASSERT_TRUE(scheduler.place({2, late.nowNs + 10}));
    std::vector<std::uint32_t> order;
    for (std::uint32_t i = 2; i < 5; ++i) {
        scheduler.beginCycle(
            {i * kFrames, kFrames, kSteadyBaseNs + std::llround(i * kPeriodUs * 1000)});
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
