// The engine's stations driven by commands on their frames, as a live stream and an export
// drive them: each on its sample, a pitch or a speed changed mid-text, texts stopped,
// replaced and removed with their ends reported, and the band running on through it all.
#include "tone_analysis.h"

#include "band/sound_engine.h"
#include "band/station_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

namespace {

using namespace tonewick::band;
using Kind = Command::Kind;

constexpr double kRate = 48000.0;

class Stations : public ::testing::Test {
protected:
    explicit Stations(EngineSetup setup = {}) : engine(setup) {}

    void add(int station, StationSetup setup, std::int64_t frame = 0) {
        Command command;
        command.kind = Kind::AddStation;
        command.station = static_cast<std::uint8_t>(station);
        command.setup = setup;
        command.frame = frame;
        ASSERT_TRUE(engine.schedule(command));
    }
    void order(Kind kind, int station, std::int64_t frame, double value = 0.0,
               const StationText* text = nullptr) {
        Command command;
        command.kind = kind;
        command.station = static_cast<std::uint8_t>(station);
        command.frame = frame;
        command.value = value;
        command.text = text;
        ASSERT_TRUE(engine.schedule(command));
    }
    // Renders up to frame @p until in blocks of 480 (a command inside a block still falls on
    // its own frame), collecting the reports.
    void renderUntil(std::int64_t until) {
        std::vector<float> right;
        while (engine.position() < until) {
            const int frames =
                static_cast<int>(std::min<std::int64_t>(480, until - engine.position()));
            const std::size_t at = out.size();
            out.resize(at + static_cast<std::size_t>(frames), 0.0F);
            right.assign(static_cast<std::size_t>(frames), 0.0F);
            engine.process(out.data() + at, right.data(), frames);
            while (const auto report = engine.reports().front()) {
                reports.push_back(*report);
                engine.reports().pop();
            }
        }
    }
    std::span<const float> between(std::int64_t from, std::int64_t to) const {
        return std::span<const float>(out).subspan(static_cast<std::size_t>(from),
                                                   static_cast<std::size_t>(to - from));
    }
    std::int64_t firstSound(std::int64_t from = 0) const {
        const auto found =
            std::find_if(out.begin() + from, out.end(), [](float s) { return s != 0.0F; });
        return found - out.begin();
    }

    SoundEngine engine;
    std::vector<float> out;
    std::vector<StationReport> reports;
};

TEST_F(Stations, ATextBeginsOnTheFrameItWasSentForAndItsEndIsReportedThere) {
    const auto text = StationText::encode("TEST");
    StationSetup setup;
    setup.wpm = 44.0;
    add(3, setup);
    order(Kind::SendText, 3, 12'345, 0.0, text.get());
    EXPECT_FALSE(engine.idle());
    renderUntil(96'000);
    // The carrier's phase has run on since the engine began, so the edge's first sample
    // already sounds.
    EXPECT_EQ(firstSound(), 12'345) << "the first edge starts on the command's own sample";
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports[0].finished);
    EXPECT_EQ(reports[0].station, 3);
    EXPECT_EQ(reports[0].object, text.get());
    const double perTick = StationKeying::framesPerTick(kRate, 44.0);
    EXPECT_NEAR(static_cast<double>(reports[0].frame), 12'345 + text->ticks() * perTick, 0.5);
    EXPECT_TRUE(engine.idle()) << "nothing sounds once the last edge has ended";
}

// A text keys the same samples whenever it is sent, so an export's station does not depend
// on where its render began; two stations sent on one frame do not start in phase.
TEST(StationCarriers, ATextSoundsTheSameWheneverItIsSentAndVoicesStartApart) {
    const auto text = StationText::encode("TEST");
    const auto keyed = [&](int station, std::int64_t at) {
        SoundEngine engine{EngineSetup{}};
        for (const Kind kind : {Kind::AddStation, Kind::SendText}) {
            Command command;
            command.kind = kind;
            command.station = static_cast<std::uint8_t>(station);
            command.setup.wpm = 30.0;
            command.text = text.get();
            command.frame = kind == Kind::AddStation ? 0 : at;
            EXPECT_TRUE(engine.schedule(command));
        }
        std::vector<float> left(static_cast<std::size_t>(at) + 48000, 0.0F);
        std::vector<float> right(left.size(), 0.0F);
        engine.process(left.data(), right.data(), static_cast<int>(left.size()));
        return std::vector<float>(left.begin() + at, left.end());
    };
    const std::vector<float> soon = keyed(4, 480);
    EXPECT_EQ(keyed(4, 48'017), soon) << "a text sent later sounds the same";
    EXPECT_NE(keyed(5, 480), soon) << "another voice's carrier starts at another phase";
}

// A long dah at 600 Hz, then at 750 Hz from a frame in its middle: no break, the new pitch
// from there.
TEST_F(Stations, APitchChangedMidElementTakesOverOnItsFrame) {
    const auto text = StationText::encode("T");
    StationSetup setup;
    setup.wpm = 5.0; // a dah of 720 ms
    add(0, setup);
    order(Kind::SendText, 0, 0, 0.0, text.get());
    order(Kind::StationPitch, 0, 16'000, 750.0);
    renderUntil(36'000);
    EXPECT_NEAR(tonewick::analysis::estimatePitch(between(2'000, 15'000), kRate), 600.0, 0.5);
    EXPECT_NEAR(tonewick::analysis::estimatePitch(between(17'000, 33'000), kRate), 750.0, 0.5);
    const float steady = tonewick::analysis::peak(between(2'000, 15'000));
    EXPECT_LT(tonewick::analysis::largestStep(between(15'000, 17'000)),
              tonewick::analysis::largestStep(between(17'000, 33'000)) * 1.05F)
        << "the phase runs on: no step at the change";
    EXPECT_GT(tonewick::analysis::peak(between(16'000, 17'000)), steady * 0.99F);
}

TEST_F(Stations, ASpeedChangedMidTextKeysTheRestAtIt) {
    const auto text = StationText::encode("EEEEEEEEEE");
    StationSetup setup;
    setup.wpm = 12.0;
    add(0, setup);
    order(Kind::SendText, 0, 0, 0.0, text.get());
    order(Kind::StationSpeed, 0, 20'000, 40.0);
    renderUntil(200'000);
    const auto runs = tonewick::analysis::findToneRuns(out, 0.25F, 48);
    ASSERT_EQ(runs.size(), 10U) << (runs.empty() ? 0 : runs[0].end - runs[0].begin);
    const double slowDit = 1.2 / 12.0 * kRate;
    const double fastDit = 1.2 / 40.0 * kRate;
    EXPECT_NEAR(static_cast<double>(runs[0].end - runs[0].begin), slowDit, 80.0);
    EXPECT_NEAR(static_cast<double>(runs[9].end - runs[9].begin), fastDit, 80.0);
    EXPECT_NEAR(static_cast<double>(runs[9].begin - runs[8].begin), 4.0 * fastDit, 80.0)
        << "character gaps at the new speed too";
}

struct CutCase {
    const char* name;
    Kind cut;
};

class StationCuts : public Stations, public ::testing::WithParamInterface<CutCase> {};

// Stop, a new text and the station's removal each end the text under way at their frame:
// the key goes up there (one edge), the text is reported unfinished, and a new text sent at
// once waits a word gap.
TEST_P(StationCuts, EndTheTextOnTheirFrameAndReportItUnfinished) {
    const auto first = StationText::encode("TTTTTTTTTT");
    const auto second = StationText::encode("E");
    StationSetup setup;
    setup.wpm = 20.0;
    add(1, setup);
    order(Kind::SendText, 1, 0, 0.0, first.get());
    const std::int64_t cutAt = 5'000; // inside the first dah
    if (GetParam().cut == Kind::SendText) {
        order(Kind::SendText, 1, cutAt, 0.0, second.get());
    } else {
        order(GetParam().cut, 1, cutAt);
    }
    renderUntil(150'000);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports[0].object, first.get());
    EXPECT_FALSE(reports[0].finished);
    EXPECT_EQ(reports[0].frame, cutAt);
    const std::int64_t edgeEnd = cutAt + 500;
    const std::int64_t next = firstSound(edgeEnd);
    if (GetParam().cut == Kind::SendText) {
        const double gap = static_cast<double>(tonewick::morse::wordGapTicks()) *
                           StationKeying::framesPerTick(kRate, 20.0);
        EXPECT_NEAR(static_cast<double>(next - cutAt), gap, 1.0);
        ASSERT_EQ(reports.size(), 2U);
        EXPECT_TRUE(reports[1].finished);
    } else {
        EXPECT_EQ(next, static_cast<std::int64_t>(out.size())) << "something sounded after it";
        EXPECT_EQ(reports.size(), 1U);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, StationCuts,
                         ::testing::Values(CutCase{"Stop", Kind::StopText},
                                           CutCase{"NewText", Kind::SendText},
                                           CutCase{"Removal", Kind::RemoveStation},
                                           CutCase{"StopAll", Kind::StopAllStations}),
                         [](const auto& info) { return std::string(info.param.name); });

// A text sent for later and a Stop given before its frame: it never sounds (Stop stops what
// waits too), and its end is reported.
TEST_F(Stations, StopDropsATextWaitingForItsFrame) {
    const auto text = StationText::encode("TEST");
    add(0, StationSetup{});
    order(Kind::SendText, 0, 48'000, 0.0, text.get());
    order(Kind::StopAllStations, 0, 100);
    renderUntil(200'000);
    EXPECT_EQ(firstSound(), static_cast<std::int64_t>(out.size()));
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_FALSE(reports[0].finished);
    EXPECT_TRUE(engine.idle());
}

// Level in dB against the first start's tone; the synthesizer's level scales every station.
TEST_F(Stations, LevelAndTheSynthesizersGainSetTheAmplitude) {
    const auto text = StationText::encode("T");
    StationSetup setup;
    setup.wpm = 5.0;
    setup.levelDb = -6.0;
    add(0, setup);
    order(Kind::SendText, 0, 0, 0.0, text.get());
    order(Kind::StationGain, 0, 20'000, 0.5);
    renderUntil(34'000);
    EXPECT_NEAR(tonewick::analysis::peak(between(4'000, 19'000)),
                kToneAmplitude * std::pow(10.0, -6.0 / 20.0), 0.005);
    EXPECT_NEAR(tonewick::analysis::peak(between(22'000, 33'000)),
                kToneAmplitude * 0.5 * std::pow(10.0, -6.0 / 20.0), 0.005);
}

class BandStations : public Stations {
protected:
    static EngineSetup noisy() {
        EngineSetup setup;
        setup.band.noise = true;
        setup.band.qsb = Fading::Slow;
        setup.seed = 99;
        return setup;
    }
    BandStations() : Stations(noisy()) {}
};

// The operator's pitch, a station and its text change nothing in the band: the noise and
// fading of a run are the same samples with or without them.
TEST_F(BandStations, CommandsLeaveTheBandsNoiseAndFadingRunningOn) {
    engine.setRunActive(true);
    renderUntil(48'000);
    order(Kind::TonePitch, 0, 48'000, 700.0);
    order(Kind::ToneAmplitude, 0, 48'000, kToneAmplitude);
    renderUntil(96'000);

    SoundEngine plain(noisy());
    plain.setRunActive(true);
    std::vector<float> left(96'000, 0.0F);
    std::vector<float> right(left.size(), 0.0F);
    plain.process(left.data(), right.data(), static_cast<int>(left.size()));
    EXPECT_EQ(out, left);
}

} // namespace

namespace {

// Break-in: with it set, the receiver (the stations and the band) falls silent or 20 dB down
// while the operator's key is down and a moment after; off, the key changes nothing.
struct BreakInCase {
    const char* name;
    BreakIn mode;
    double keyedShare; ///< the receiver's level while keyed, against its own
};

class BreakInStations : public Stations, public ::testing::WithParamInterface<BreakInCase> {};

TEST_P(BreakInStations, TheReceiverFollowsTheOperatorsKey) {
    const auto text = StationText::encode("T");
    StationSetup setup;
    setup.wpm = 3.0; // a dah of 1.2 s
    add(0, setup);
    order(Kind::SendText, 0, 0, 0.0, text.get());
    order(Kind::BreakIn, 0, 0, static_cast<double>(GetParam().mode));
    renderUntil(9'600);
    engine.setOperatorKey(true);
    renderUntil(24'000);
    engine.setOperatorKey(false);
    renderUntil(48'000);
    const double open = tonewick::analysis::peak(between(4'800, 9'600));
    EXPECT_NEAR(tonewick::analysis::peak(between(12'000, 24'000)), open * GetParam().keyedShare,
                0.01);
    EXPECT_NEAR(tonewick::analysis::peak(between(24'100, 24'900)), open * GetParam().keyedShare,
                0.01)
        << "held a moment after the key";
    EXPECT_NEAR(tonewick::analysis::peak(between(36'000, 48'000)), open, 0.01);
    EXPECT_LT(tonewick::analysis::largestStep(between(9'600, 36'000)),
              tonewick::analysis::largestStep(between(36'000, 48'000)) * 1.1F)
        << "no click where the receiver goes down or up";
}

INSTANTIATE_TEST_SUITE_P(Each, BreakInStations,
                         ::testing::Values(BreakInCase{"Off", BreakIn::Off, 1.0},
                                           BreakInCase{"Mute", BreakIn::Mute, 0.0},
                                           BreakInCase{"Duck", BreakIn::Duck, 0.1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
