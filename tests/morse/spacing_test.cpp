#include "morse/morse_encoder.h"
#include "morse/spacing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using tonewick::morse::encodeTextToScript;
using tonewick::morse::farnsworthSpacing;
using tonewick::morse::GapSpacing;
using tonewick::morse::MorseEncoder;

constexpr double kMsPerMinute = 60'000.0;

std::string repeated(std::string_view word, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += word;
    }
    return text;
}

// Ticks of a finished script without its end mark.
double scriptTicks(const std::string& script) {
    return static_cast<double>(script.size() - 1);
}

// The silent runs longer than the 2 ticks between two elements of a character: the gaps.
std::vector<int> gapLengths(const std::string& script) {
    std::vector<int> gaps;
    int run = 0;
    for (const char tick : script) {
        if (tick == ' ') {
            ++run;
            continue;
        }
        if (run > 2) {
            gaps.push_back(run);
        }
        run = 0;
    }
    return gaps;
}

struct SpeedCase {
    double tickMs;
    double effectiveWpm;
};

void PrintTo(const SpeedCase& speed, std::ostream* out) {
    *out << speed.tickMs << " ms per tick, " << speed.effectiveWpm << " WPM effective";
}

class FarnsworthSpeed : public testing::TestWithParam<SpeedCase> {
protected:
    double tickMs() const { return GetParam().tickMs; }
    double wpm() const { return GetParam().effectiveWpm; }
    GapSpacing spacing() const { return farnsworthSpacing(tickMs(), wpm()); }
    // The extra time per "PARIS " the spacing has to make up, measured on the plain script.
    double extraTicksPerWord() const {
        return kMsPerMinute / (wpm() * tickMs()) - scriptTicks(encodeTextToScript("PARIS "));
    }
};

TEST_P(FarnsworthSpeed, TheStandardWordLastsSixtySecondsOverTheSpeedToWithinOneTick) {
    const double ms = scriptTicks(encodeTextToScript("PARIS ", spacing())) * tickMs();
    EXPECT_NEAR(ms, kMsPerMinute / wpm(), tickMs());
}

TEST_P(FarnsworthSpeed, TheExtraTimeIsSplitThreeToSevenBetweenLetterAndWordGaps) {
    const double extra = extraTicksPerWord();
    EXPECT_NEAR(spacing().letterGapTicks, 3 * extra / 19, 1e-9);
    EXPECT_NEAR(spacing().wordGapTicks, 7 * extra / 19, 1e-9);

    const std::vector<int> plain = gapLengths(encodeTextToScript("PARIS PARIS "));
    const std::vector<int> spaced = gapLengths(encodeTextToScript("PARIS PARIS ", spacing()));
    ASSERT_EQ(spaced.size(), plain.size());
    for (std::size_t gap = 0; gap < spaced.size(); ++gap) {
        const bool wordGap = gap % 5 == 4;
        const double wanted = wordGap ? 7 * extra / 19 : 3 * extra / 19;
        // Whole ticks, the rest carried on: each gap is off by less than one tick.
        EXPECT_LT(std::abs(spaced[gap] - plain[gap] - wanted), 1.0) << "gap " << gap;
    }
}

TEST_P(FarnsworthSpeed, TheWordGapIsTheSilenceBetweenTwoWordsToWithinTheCarriedTick) {
    const auto wordGap = static_cast<int>(tonewick::morse::wordGapTicks(spacing()));
    const std::vector<int> gaps = gapLengths(encodeTextToScript(repeated("PARIS ", 4), spacing()));
    for (std::size_t gap = 4; gap < gaps.size(); gap += 5) {
        EXPECT_LE(std::abs(gaps[gap] - wordGap), 1) << "gap " << gap;
    }
    EXPECT_GT(wordGap, gaps.front()) << "longer than a letter gap";
}

TEST_P(FarnsworthSpeed, AThousandWordsDoNotDrift) {
    const std::string script = encodeTextToScript(repeated("PARIS ", 1000), spacing());
    EXPECT_NEAR(scriptTicks(script) * tickMs(), 1000 * kMsPerMinute / wpm(), tickMs());
}

TEST_P(FarnsworthSpeed, CharactersKeepTheTicksSpeed) {
    const std::string plain = encodeTextToScript("PARIS");
    const std::string spaced = encodeTextToScript("PARIS", spacing());
    // Taking the extra silence out of every gap gives the plain script back.
    std::string squeezed;
    int run = 0;
    for (const char tick : spaced) {
        if (tick == ' ') {
            ++run;
            continue;
        }
        squeezed.append(static_cast<std::size_t>(run > 2 ? 6 : run), ' ');
        squeezed += tick;
        run = 0;
    }
    EXPECT_EQ(squeezed, plain);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FarnsworthSpeed,
                         testing::Values(SpeedCase{30, 8}, SpeedCase{30, 15}, SpeedCase{48, 5},
                                         SpeedCase{48, 11}, SpeedCase{10, 20}, SpeedCase{5, 13},
                                         SpeedCase{20, 7.5}, SpeedCase{50, 2}));

TEST(Farnsworth, OffOrNotSlowerThanTheTickGivesThePlainScriptByteForByte) {
    std::string everyByte;
    for (int byte = 1; byte < 256; ++byte) {
        everyByte += static_cast<char>(byte);
    }
    const std::string text = "CQ CQ DE EA4XYZ, 73.\r\n" + everyByte + "  PARIS";
    // At 48 ms a tick, the plain script runs at 11.6 WPM.
    for (const double wpm : {0.0, -3.0, 11.6, 12.5, 40.0}) {
        const GapSpacing spacing = farnsworthSpacing(48, wpm);
        EXPECT_TRUE(spacing.isNone()) << wpm << " WPM";
        EXPECT_EQ(encodeTextToScript(text, spacing), encodeTextToScript(text)) << wpm << " WPM";
    }
    EXPECT_TRUE(farnsworthSpacing(0, 8).isNone());
}

TEST(Farnsworth, EveryWayOfEncodingSpacesAlike) {
    const GapSpacing spacing = farnsworthSpacing(30, 8);
    const std::string text = "CQ DE EA4XYZ #\r\n  K";
    const std::string whole = encodeTextToScript(text, spacing);

    MorseEncoder byCharacter;
    byCharacter.setSpacing(spacing);
    for (const char character : text) {
        byCharacter.encodeChar(static_cast<unsigned char>(character));
    }
    byCharacter.finishScript();
    EXPECT_EQ(byCharacter.toneScript(), whole);

    MorseEncoder inPieces;
    inPieces.setSpacing(spacing);
    inPieces.appendText(text.substr(0, 7));
    inPieces.appendText(text.substr(7));
    inPieces.finishScript();
    EXPECT_EQ(inPieces.toneScript(), whole);
}

TEST(Farnsworth, CharactersWithoutACodeGetNoExtraSilence) {
    const GapSpacing spacing{.letterGapTicks = 5, .wordGapTicks = 12};
    EXPECT_EQ(encodeTextToScript("#\r\n", spacing), encodeTextToScript("#\r\n"));
    EXPECT_EQ(encodeTextToScript("E", spacing), "tt      " + std::string(5, ' ') + "f");
    // After "E" its letter share, after the blank the rest of the word gap: 12 in all.
    EXPECT_EQ(encodeTextToScript("E ", spacing).size(), encodeTextToScript("E ").size() + 12);
}

TEST(Farnsworth, ANewScriptStartsWithoutTheLastOnesCarry) {
    MorseEncoder encoder;
    encoder.setSpacing({.letterGapTicks = 0.5, .wordGapTicks = 0.5});
    encoder.encodeScript("EE");
    const std::string first = encoder.toneScript();
    encoder.encodeScript("EE");
    EXPECT_EQ(encoder.toneScript(), first);
}

TEST(Farnsworth, TheStandardWordIs108PlainTicks) {
    // The encoder's own word gap is 22 ticks where the standard has 14: "PARIS " is not 100.
    EXPECT_EQ(tonewick::morse::standardWordTicks(), 108U);
    EXPECT_EQ(tonewick::morse::standardWordTicks(farnsworthSpacing(30, 8)), 250U);
}

TEST(Farnsworth, ThePlainWordGapIsElevenDitsBetweenEveryTwoWords) {
    EXPECT_EQ(tonewick::morse::wordGapTicks(), 22U);
    for (const int gap : gapLengths(encodeTextToScript("CQ DE EA4XYZ K"))) {
        EXPECT_TRUE(gap == 6 || gap == 22) << gap;
    }
}

} // namespace

// The nearest whole tick of a character speed, and back.
TEST(CharacterSpeed, TickForWpmIsTheNearestTick) {
    const struct {
        double wpm;
        int tickMs;
    } cases[] = {{5.0, 120}, {12.0, 50}, {12.5, 48}, {20.0, 30},
                 {40.0, 15}, {42.0, 14}, {120.0, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(tonewick::morse::tickForWpm(c.wpm), c.tickMs) << c.wpm;
    }
    EXPECT_DOUBLE_EQ(tonewick::morse::characterWpm(tonewick::morse::tickForWpm(25.0)), 25.0);
}

// One rule of each speed: the character speed of a tick (none at a tick of 0, as before the
// first speed is known), the word as heard, a dit of 1.2 s / WPM and the exact tick of a
// drill, which the whole-millisecond tick of the slider would round (44 WPM: 14 ms, heard
// as 42.9).
TEST(CharacterSpeed, OneRuleForEachSpeed) {
    using namespace tonewick::morse;
    EXPECT_DOUBLE_EQ(characterWpm(48), 12.5);
    EXPECT_DOUBLE_EQ(characterWpm(5), 120.0);
    EXPECT_EQ(characterWpm(0), 0.0);
    EXPECT_EQ(characterWpm(-5), 0.0);
    // "PARIS " takes 108 ticks with the encoder's own word gap: 11.6 words a minute at 48 ms.
    EXPECT_NEAR(effectiveWpm(48, {}), 11.57, 0.01);
    EXPECT_NEAR(effectiveWpm(48, farnsworthSpacing(48, 8.0)), 8.0, 0.05);

    const struct {
        double wpm;
        std::int64_t tickNs;
    } cases[] = {{12.5, 48'000'000}, {20.0, 30'000'000}, {44.0, 13'636'364}, {70.0, 8'571'429}};
    for (const auto& c : cases) {
        EXPECT_EQ(exactTickForWpm(c.wpm).count(), c.tickNs) << c.wpm;
        EXPECT_NEAR(ditLength(c.wpm).count(), 2e-9 * double(c.tickNs), 1e-9) << c.wpm;
        EXPECT_NEAR(wpmOfDit(ditLength(c.wpm)), c.wpm, 1e-9);
    }
    EXPECT_NEAR(characterWpm(tickForWpm(44.0)), 42.86, 0.01);
}
