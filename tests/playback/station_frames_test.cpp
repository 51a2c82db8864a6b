// A station's orders on a JACK port's frames, on a simulated server: the real scheduler and
// station keying, 48 kHz and 256-frame cycles, the server's frames and the steady clock on
// bases of their own. A caller's next text is timed for the end of the one before it; when
// the frames of an instant move (the clock learnt again after lost cycles) or a text starts
// late (timed for an instant already past), it must still follow that text, not cut it.
#include "band/station_keying.h"
#include "band/station_text.h"
#include "playback/midi_cycle_scheduler.h"
#include "playback/station_frames.h"
#include "playback/station_link.h"
#include "playback/station_midi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace tonewick;
using playback::StationOrder;

constexpr double kRate = 48000.0;
constexpr std::uint32_t kFrames = 256;
constexpr std::int64_t kPeriodNs = 5'333'333;
constexpr std::int64_t kSteadyBaseNs = 987'654'321'000;
constexpr double kWpm = 25.0;

struct Case {
    std::string name;
    std::int64_t firstLateNs; ///< the first text is timed this long before it is ordered
    std::int64_t frameLagNs;  ///< after the first text, the frames fall behind by this
    std::int64_t pauseNs;     ///< between the first text's end and the second's start
    friend std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }
};

struct Ended {
    const band::StationText* text = nullptr;
    bool finished = false;
};

class Port {
public:
    // One process cycle: woken 100 us after its first frame, plus the frames' lag.
    void cycle() {
        const std::int64_t nowNs = kSteadyBaseNs + cycle_ * kPeriodNs + 100'000 + lagNs_;
        scheduler_.beginCycle(
            {static_cast<std::uint32_t>(1000 + cycle_ * kFrames), kFrames, nowNs});
        const auto onTime = [this](std::int64_t atNs) { return scheduler_.onTimeFrame(atNs); };
        frames_.take(link_, onTime, scheduler_.cycleFirstFrame(), stations_);
        events_->count = 0;
        stations_.render(scheduler_.cycleFirstFrame(), scheduler_.cycleFirstFrame() + kFrames,
                         *events_);
        for (std::size_t i = 0; i < events_->count; ++i) {
            const playback::StationEvent& event = events_->items[i];
            if ((event.bytes[0] & 0xF0) == 0x90) {
                notes_.push_back({event.frame, event.bytes[2] != 0});
            }
        }
        while (const auto report = stations_.reports().front()) {
            ended_.push_back(
                {static_cast<const band::StationText*>(report->object), report->finished});
            stations_.reports().pop();
        }
        ++cycle_;
    }
    // Lost cycles: the server's frames go on from where they were, the steady clock has
    // moved on meanwhile, and the client learns the clock again.
    void loseCycles(std::int64_t lagNs) {
        lagNs_ += lagNs;
        scheduler_.restartClock();
    }
    std::int64_t nowNs() const { return kSteadyBaseNs + cycle_ * kPeriodNs + lagNs_; }
    void order(band::Command::Kind kind, std::int64_t atNs,
               std::shared_ptr<const band::StationText> text = nullptr) {
        StationOrder order;
        order.command.kind = kind;
        order.command.station = 3;
        order.command.setup.wpm = kWpm;
        order.atNs = atNs;
        order.text = std::move(text);
        ASSERT_TRUE(link_.post(order));
    }
    struct Note {
        std::int64_t frame;
        bool on;
    };
    const std::vector<Note>& notes() const { return notes_; }
    const std::vector<Ended>& ended() const { return ended_; }

private:
    playback::MidiCycleScheduler scheduler_{kRate};
    playback::StationMidi stations_{kRate};
    playback::StationLink link_;
    playback::StationFrames frames_{kRate};
    std::unique_ptr<playback::StationEvents> events_ = std::make_unique<playback::StationEvents>();
    std::vector<Note> notes_;
    std::vector<Ended> ended_;
    std::int64_t cycle_ = 0;
    std::int64_t lagNs_ = 0;
};

std::int64_t lengthNs(const band::StationText& text) {
    return static_cast<std::int64_t>(static_cast<double>(text.ticks()) *
                                     band::StationKeying::framesPerTick(kRate, kWpm) / kRate * 1e9);
}

std::size_t elements(const band::StationText& text) {
    std::size_t count = 0;
    for (const band::StationText::Run& run : text.runs()) {
        count += run.down ? 1 : 0;
    }
    return count;
}

class StationFrames : public testing::TestWithParam<Case> {};

TEST_P(StationFrames, ACallersNextTextFollowsTheOneBeforeItWhole) {
    const Case& c = GetParam();
    Port port;
    for (int i = 0; i < 200; ++i) {
        port.cycle(); // a second of the clock learnt
    }
    const auto first = band::StationText::encode("R 5NN 14");
    const auto second = band::StationText::encode("TU");
    port.order(band::Command::Kind::AddStation, port.nowNs());
    for (int i = 0; i < 40; ++i) {
        port.cycle();
    }
    // As a caller's voice times them: the first text from its start, which may already be
    // past; the second, ordered while the first sounds, from the first's end as the caller's
    // own timing has it.
    const std::int64_t firstNs = port.nowNs() - c.firstLateNs;
    port.order(band::Command::Kind::SendText, firstNs, first);
    for (int i = 0; i < 40; ++i) {
        port.cycle();
    }
    if (c.frameLagNs > 0) {
        port.loseCycles(c.frameLagNs);
        port.cycle();
    }
    port.order(band::Command::Kind::SendText, firstNs + lengthNs(*first) + c.pauseNs, second);
    for (int i = 0; i < 2000; ++i) { // ten seconds
        port.cycle();
    }

    ASSERT_EQ(port.ended().size(), 2U);
    EXPECT_EQ(port.ended()[0].text, first.get());
    EXPECT_TRUE(port.ended()[0].finished) << "the first text was cut";
    EXPECT_EQ(port.ended()[1].text, second.get());
    EXPECT_TRUE(port.ended()[1].finished);
    std::size_t ons = 0;
    for (const Port::Note& note : port.notes()) {
        ons += note.on ? 1 : 0;
    }
    EXPECT_EQ(ons, elements(*first) + elements(*second));
}

INSTANTIATE_TEST_SUITE_P(
    Timed, StationFrames,
    testing::Values(Case{"OnTime", 0, 0, 50'000'000},
                    Case{"FirstTextTimedForAnInstantPast", 120'000'000, 0, 50'000'000},
                    Case{"FramesFellBehindAfterLostCycles", 0, 250'000'000, 50'000'000},
                    Case{"BothAtOnce", 80'000'000, 250'000'000, 20'000'000}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
