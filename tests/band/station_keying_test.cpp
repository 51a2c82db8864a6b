// A station's text keyed in frames: every element and gap as long as its speed asks, to the
// frame, at any speed, a new speed taking over mid-text, Farnsworth gaps longer only.
#include "band/station_keying.h"
#include "band/station_text.h"

#include "morse/spacing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using tonewick::band::StationKeying;
using tonewick::band::StationText;

constexpr double kRate = 48000.0;

struct Edge {
    std::int64_t frame;
    StationKeying::Change change;
};

std::vector<Edge> keyAll(StationKeying& keying) {
    std::vector<Edge> edges;
    while (keying.sending()) {
        const std::int64_t frame = keying.nextChange();
        edges.push_back({frame, keying.takeChange()});
    }
    return edges;
}

// The runs of the text, in ticks, as the encoder made them.
std::vector<std::uint32_t> runTicks(const StationText& text) {
    std::vector<std::uint32_t> ticks;
    for (const auto& run : text.runs()) {
        ticks.push_back(run.ticks);
    }
    return ticks;
}

TEST(StationKeying, EveryRunLastsItsTicksAtTheSpeedWithinAFrameAndNothingDrifts) {
    const auto text = StationText::encode("CQ DE K1ABC PARIS 73");
    for (const double wpm : {5.0, 12.0, 20.0, 44.0, 45.5, 60.0}) {
        StationKeying keying;
        const double perTick = StationKeying::framesPerTick(kRate, wpm);
        EXPECT_NEAR(2.0 * perTick, 1.2 / wpm * kRate, 1e-9) << "a dit is 1.2 / WPM s";
        keying.start(text.get(), 1000, perTick);
        const std::vector<Edge> edges = keyAll(keying);
        ASSERT_EQ(edges.size(), text->runs().size() + 1) << wpm;
        std::uint64_t ticks = 0;
        for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
            ticks += text->runs()[i].ticks;
            const double exact = 1000.0 + static_cast<double>(ticks) * perTick;
            EXPECT_LE(std::abs(static_cast<double>(edges[i + 1].frame) - exact), 0.5) << wpm;
            const double length = static_cast<double>(edges[i + 1].frame - edges[i].frame);
            EXPECT_NEAR(length, text->runs()[i].ticks * perTick, 1.0) << wpm << " run " << i;
        }
        EXPECT_EQ(edges.back().change, StationKeying::Change::End);
        EXPECT_EQ(ticks, text->ticks());
    }
}

// At 44 WPM a dit is 27.27 ms: 1309.09 frames, so 1309 or 1310, never 1306 as whole
// milliseconds of tick would give.
TEST(StationKeying, ADitAtFortyFourWpmIsTwentySevenPointThreeMilliseconds) {
    const auto text = StationText::encode("EEEEE");
    StationKeying keying;
    keying.start(text.get(), 0, StationKeying::framesPerTick(kRate, 44.0));
    const std::vector<Edge> edges = keyAll(keying);
    for (std::size_t i = 0; i + 1 < edges.size(); i += 2) {
        const auto dit = edges[i + 1].frame - edges[i].frame;
        EXPECT_TRUE(dit == 1309 || dit == 1310) << dit;
    }
}

TEST(StationKeying, ANewSpeedKeysTheRestOfTheTextAtItFromItsFrame) {
    const auto text = StationText::encode("TTTTTTTTTT");
    StationKeying keying;
    const double slow = StationKeying::framesPerTick(kRate, 15.0);
    const double fast = StationKeying::framesPerTick(kRate, 40.0);
    keying.start(text.get(), 0, slow);
    std::vector<Edge> before;
    for (int i = 0; i < 6; ++i) {
        const std::int64_t frame = keying.nextChange();
        before.push_back({frame, keying.takeChange()});
    }
    // Two ticks into the six of silence after the third dah.
    const std::int64_t change = before.back().frame + std::llround(2 * slow);
    keying.setFramesPerTick(fast, change);
    const std::vector<Edge> after = keyAll(keying);
    EXPECT_NEAR(static_cast<double>(after[0].frame - change), 4 * fast, 1.0)
        << "the rest of the gap at the new speed";
    for (std::size_t i = 0; i + 1 < after.size(); i += 2) {
        EXPECT_NEAR(static_cast<double>(after[i + 1].frame - after[i].frame), 6 * fast, 1.0);
    }
}

TEST(StationKeying, FarnsworthSpacingLengthensTheGapsAndLeavesTheElements) {
    const double tickMs = tonewick::morse::characterWpm(1.0) / 25.0;
    const auto plain = StationText::encode("PARIS PARIS");
    const auto spaced =
        StationText::encode("PARIS PARIS", tonewick::morse::farnsworthSpacing(tickMs, 10.0));
    const std::vector<std::uint32_t> a = runTicks(*plain);
    const std::vector<std::uint32_t> b = runTicks(*spaced);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (plain->runs()[i].down || a[i] == 2) {
            EXPECT_EQ(a[i], b[i]) << "run " << i << ": an element or the space inside a character";
        } else {
            EXPECT_GT(b[i], a[i]) << "run " << i << ": a gap";
        }
    }
}

// After a cut, the next text waits a word gap at the station's speed.
TEST(StationKeying, ATextAfterACutWaitsAWordGap) {
    const auto text = StationText::encode("T");
    const double perTick = StationKeying::framesPerTick(kRate, 20.0);
    StationKeying keying;
    keying.start(text.get(), 0, perTick);
    (void)keying.takeChange();
    EXPECT_EQ(keying.cut(500), text.get());
    keying.start(text.get(), 600, perTick);
    const double gap = static_cast<double>(tonewick::morse::wordGapTicks()) * perTick;
    EXPECT_NEAR(static_cast<double>(keying.nextChange()), 500 + gap, 1.0);
    // A text that ended leaves no gap to keep.
    (void)keyAll(keying);
    keying.start(text.get(), 900'000, perTick);
    EXPECT_EQ(keying.nextChange(), 900'000);
}

} // namespace
