// A run's messages on the frames of a busy server (simulated: 48 kHz, 256-frame cycles):
// the cycles wake late by a floor that wanders from one stretch of cycles to the next, as a
// loaded machine's do (some 100 us from one half second to the next), and by as much again
// as a period on top. Within a run every interval between two messages is the interval of
// their sends to the frame; a server whose frames drift against the steady clock, or that
// lost cycles, is followed, and no message lands in a cycle already written.
#include "playback/midi_cycle_scheduler.h"
#include "playback/short_message.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using tonewick::playback::CycleStart;
using tonewick::playback::kRunStartsMarker;
using tonewick::playback::MidiCycleScheduler;
using tonewick::playback::TimedMidiMessage;

constexpr double kRate = 48000.0;
constexpr std::uint32_t kFrames = 256;
constexpr double kPeriodNs = kFrames * 1e9 / kRate;
constexpr std::int64_t kSteadyBaseNs = 987'654'321'000;
constexpr double kTickNs = 1e9 * 0.6 / 44.0; // a drill at 44 WPM
constexpr int kCycles = 20 * 188;            // 20 s

struct BusyServer {
    std::string name;
    double floorUs = 150; ///< the earliest wake-ups wander between 0 and this
    int floorCycles = 60; ///< from one stretch of this many cycles (0.32 s) to the next
    double lateUs = 4000; ///< most cycles wake later than the floor, up to this
    double driftPpm = 0;  ///< the server's frames this much slower than the steady clock
    int stepAtCycle = -1; ///< from this cycle on, every wake-up is stepUs later
    double stepUs = 0;
    bool lost = false;  ///< the step came with lost cycles, and the server said so
    bool jumps = false; ///< the step is one the clock must meet at once
    double toleranceFrames = 1.0;
};

std::ostream& operator<<(std::ostream& out, const BusyServer& server) {
    return out << server.name;
}

// When each cycle's callback runs, in nanoseconds after the steady clock's base; each after
// the one before, as the server runs them.
std::vector<double> wakeUps(const BusyServer& server) {
    std::mt19937 random(7);
    const auto uniform = [&random](double high) { return high * random() / random.max(); };
    std::vector<double> wakes;
    double floorUs = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        floorUs = cycle % server.floorCycles == 0 ? uniform(server.floorUs) : floorUs;
        const double lateUs = floorUs + uniform(1.0) * uniform(1.0) * server.lateUs;
        const double stepUs =
            server.stepAtCycle >= 0 && cycle >= server.stepAtCycle ? server.stepUs : 0.0;
        const double at =
            cycle * kPeriodNs * (1 + server.driftPpm * 1e-6) + 1000 * (100 + lateUs + stepUs);
        wakes.push_back(wakes.empty() ? at : std::max(at, wakes.back() + 1000));
    }
    return wakes;
}

struct Written {
    double sentNs = 0;
    std::int64_t frame = 0;
};

// A run begins a second in, with a message on every tick of the drill from then on, each
// taken by the first callback after its send, as the JACK output's process callback does.
std::vector<Written> playRun(const BusyServer& server) {
    const std::vector<double> wakes = wakeUps(server);
    MidiCycleScheduler scheduler(kRate);
    std::vector<Written> written;
    std::vector<double> sent;
    for (double at = 1.05e9; at < wakes.back() - 1e8; at += kTickNs) {
        sent.push_back(at);
    }
    std::size_t taken = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        if (server.lost && cycle == server.stepAtCycle) {
            scheduler.restartClock();
        }
        const auto wakeNs = kSteadyBaseNs + std::llround(wakes[cycle]);
        scheduler.beginCycle({static_cast<std::uint32_t>(cycle) * kFrames, kFrames, wakeNs});
        if (cycle == 188) {
            EXPECT_TRUE(scheduler.place({kRunStartsMarker, wakeNs}));
        }
        for (; taken < sent.size() && kSteadyBaseNs + sent[taken] <= wakeNs; ++taken) {
            EXPECT_TRUE(scheduler.place({0x90, kSteadyBaseNs + std::llround(sent[taken])}));
        }
        while (const auto due = scheduler.nextDue()) {
            written.push_back({sent[written.size()], cycle * std::int64_t{kFrames} + due->offset});
        }
    }
    return written;
}

class RunPlacement : public ::testing::TestWithParam<BusyServer> {};

// Whether a send falls where the server's frames are learnt again after lost cycles (as the
// JACK tests do, 300 ms after the loss say nothing of the timing), or where the clock met a
// step at once.
bool nearLoss(const BusyServer& server, double sentNs) {
    if (!server.lost && !server.jumps) {
        return false;
    }
    const double lossNs = wakeUps(server)[static_cast<std::size_t>(server.stepAtCycle)];
    return sentNs > lossNs - 3e7 && sentNs < lossNs + 3e8;
}

TEST_P(RunPlacement, EveryIntervalOfARunIsTheIntervalOfItsSendsToTheFrame) {
    const BusyServer& server = GetParam();
    const std::vector<Written> written = playRun(server);
    ASSERT_GT(written.size(), 1000U);
    // The frames the sends' intervals take on the server's own clock.
    const double framesPerNs = kRate / 1e9 / (1 + server.driftPpm * 1e-6);
    int off = 0;
    double worst = 0;
    // One tick, a dit (its fraction of a frame is the least forgiving) and four dits.
    for (const std::size_t ticks : {1, 2, 8}) {
        for (std::size_t i = ticks; i < written.size(); ++i) {
            const Written& from = written[i - ticks];
            if (nearLoss(server, from.sentNs) || nearLoss(server, written[i].sentNs)) {
                continue;
            }
            const double error = std::abs(double(written[i].frame - from.frame) -
                                          (written[i].sentNs - from.sentNs) * framesPerNs);
            off += error > server.toleranceFrames ? 1 : 0;
            worst = std::max(worst, error);
        }
    }
    EXPECT_EQ(off, 0) << "intervals of " << written.size() << " messages off, the worst by "
                      << worst << " frames";
}

INSTANTIATE_TEST_SUITE_P(
    Servers, RunPlacement,
    ::testing::Values(
        BusyServer{.name = "a busy machine"},
        // The earliest wake-ups a few tenths of a millisecond later from some point on, as a
        // busy machine's were once in a recording: a later lead costs latency, not intervals.
        BusyServer{.name = "wake-ups later from then on", .stepAtCycle = 2000, .stepUs = 650},
        // A drifting server's intervals are the drift longer or shorter (a quarter of a
        // frame over four dits at 50 ppm), and the held lead follows it by slews of 100 ppm.
        BusyServer{.name = "frames 50 ppm slow", .driftPpm = 50, .toleranceFrames = 1.5},
        BusyServer{.name = "frames 50 ppm fast", .driftPpm = -50, .toleranceFrames = 1.5},
        // Earlier than any before by a millisecond: met at once, where a message would
        // otherwise land in a cycle already written; one interval there is off.
        BusyServer{.name = "wake-ups earlier from then on",
                   .stepAtCycle = 2000,
                   .stepUs = -1000,
                   .jumps = true},
        BusyServer{.name = "cycles lost", .stepAtCycle = 2000, .stepUs = 8000, .lost = true}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

} // namespace
