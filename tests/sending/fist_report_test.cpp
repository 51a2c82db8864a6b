#include "sending/fist_report.h"
#include "sending/keyed_text.h"

#include <gtest/gtest.h>

namespace {

using namespace tonewick::sending;

FistReport reportOf(const std::string& text, const FistShape& shape) {
    MorseDecoder decoder(shape.wpm);
    for (const KeyEdge& edge : keyText(text, shape)) {
        decoder.add(edge);
    }
    decoder.finish();
    return measureFist(decoder);
}

const std::string kText = "NOW IS THE TIME FOR ALL GOOD MEN TO COME TO THE AID OF THE PARTY";

TEST(FistReport, MeasuresTheRatioWeightAndSpeedThatWereKeyed) {
    std::uint32_t seed = 10;
    for (const double wpm : {8.0, 20.0, 35.0}) {
        for (const auto& [ratio, weight] : {std::pair{3.0, 0.5}, {2.5, 0.4}, {3.5, 0.6}}) {
            const FistShape shape{.wpm = wpm,
                                  .dahRatio = ratio,
                                  .weight = weight,
                                  .timingError = 0.1,
                                  .seed = ++seed};
            const FistReport report = reportOf(kText, shape);
            SCOPED_TRACE(testing::Message() << wpm << " WPM, " << ratio << ", " << weight);
            EXPECT_NEAR(report.wpm, wpm, 0.05 * wpm);
            EXPECT_NEAR(report.dahRatio, ratio, 0.05 * ratio);
            EXPECT_NEAR(report.weight, weight, 0.05 * weight);
        }
    }
}

TEST(FistReport, AnIdealFistMeasuresItsIdealsAndScoresFull) {
    const FistReport report = reportOf(kText, {.wpm = 20});
    EXPECT_NEAR(report.elementGaps.mean, 1.0, 1e-6);
    EXPECT_NEAR(report.characterGaps.mean, 3.0, 1e-6);
    EXPECT_NEAR(report.wordGaps.mean, 7.0, 1e-6);
    EXPECT_NEAR(report.dits.variation, 0.0, 1e-6);
    EXPECT_EQ(report.score, 100);
    EXPECT_EQ(report.unevenCharacters, "") << "an even fist has no least even character";
}

TEST(FistReport, TheScoreFallsAsTheFistStrays) {
    const int ideal = reportOf(kText, {.wpm = 20}).score;
    const int uneven = reportOf(kText, {.wpm = 20, .timingError = 0.15}).score;
    const int heavy =
        reportOf(kText, {.wpm = 20, .dahRatio = 2.5, .weight = 0.6, .timingError = 0.15}).score;
    EXPECT_GT(ideal, uneven);
    EXPECT_GT(uneven, heavy);
    EXPECT_GT(heavy, 0);
}

TEST(FistReport, NamesTheCharacterKeyedLeastEvenly) {
    MorseDecoder decoder(20.0);
    KeyEdges edges = keyText("EEE SSS TTT", {.wpm = 20});
    // Every S's middle dit half again too long.
    for (int s = 0; s < 3; ++s) {
        const std::size_t down = 2 * (3 + 3 * s + 1);
        edges[down + 1].time += (edges[down + 1].time - edges[down].time) / 2;
    }
    for (const KeyEdge& edge : edges) {
        decoder.add(edge);
    }
    decoder.finish();
    ASSERT_EQ(decoder.text(), "EEE SSS TTT");
    EXPECT_EQ(measureFist(decoder).unevenCharacters.front(), 'S');
}

// What a try had too little of is not measured: a lone E has no dah and no element space.
TEST(FistReport, SaysWhatATryHadTooLittleToMeasure) {
    const struct {
        const char* text;
        bool ratio;
        bool weight;
    } cases[] = {{"E", false, false}, {"T", false, false}, {"EE", false, false},
                 {"I", false, true},  {"A", true, true},   {"TE", true, false}};
    for (const auto& c : cases) {
        const FistReport report = reportOf(c.text, {.wpm = 20});
        EXPECT_EQ(report.ratioMeasured(), c.ratio) << c.text;
        EXPECT_EQ(report.weightMeasured(), c.weight) << c.text;
    }
}

// A stretch of a try is measured alone: its first mark's space belongs to what came before.
TEST(FistReport, MeasuresAStretchOfATryByItsOwnMarks) {
    MorseDecoder decoder(20.0);
    const KeyEdges slow = keyText("PARIS", {.wpm = 15});
    const Time second = slow.back().time + std::chrono::seconds(1);
    KeyEdges edges = slow;
    const KeyEdges fast = keyText("PARIS", {.wpm = 22}, second);
    edges.insert(edges.end(), fast.begin(), fast.end());
    for (const KeyEdge& edge : edges) {
        decoder.add(edge);
    }
    decoder.finish();
    ASSERT_EQ(decoder.text(), "PARIS PARIS");
    EXPECT_NEAR(measureFist(decoder, Time{}, second).wpm, 15.0, 0.01);
    const FistReport later = measureFist(decoder, second, second + std::chrono::seconds(10));
    EXPECT_NEAR(later.wpm, 22.0, 0.01);
    EXPECT_EQ(later.wordGaps.count, 0);
    EXPECT_EQ(later.score, 100);
}

TEST(FistReport, NothingKeyedGivesZeros) {
    const MorseDecoder decoder(20.0);
    const FistReport report = measureFist(decoder);
    EXPECT_EQ(report.wpm, 0.0);
    EXPECT_EQ(report.score, 0);
}

} // namespace
