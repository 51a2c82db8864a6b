// The one rule of a weight and the one weighted draw, which the lessons, the Random window,
// recognition and the callsign prefixes all draw by; and draws that a seed gives alike on
// every standard library.
#include "callsigns/callsign_generator.h"
#include "callsigns/seeded_draw.h"
#include "callsigns/weighted_draw.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using tonewick::callsigns::CharacterWeights;
using tonewick::callsigns::cumulativeWeights;

struct WeightCase {
    const char* name;
    CharacterWeights weights;
    std::vector<double> sums; ///< of "ABC"
};

class WeightRule : public testing::TestWithParam<WeightCase> {};

TEST_P(WeightRule, GivesTheRunningSums) {
    EXPECT_EQ(cumulativeWeights("ABC", GetParam().weights), GetParam().sums);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeightRule,
    testing::Values(
        WeightCase{"MissingWeighsOne", {}, {1, 2, 3}},
        WeightCase{"OwnWeights", {{'A', 2.5}, {'C', 4}}, {2.5, 3.5, 7.5}},
        WeightCase{"ZeroIsNever", {{'B', 0}}, {1, 1, 2}},
        WeightCase{"NegativeAndNaNAreNever",
                   {{'A', -1}, {'C', std::numeric_limits<double>::quiet_NaN()}},
                   {0, 1, 1}},
        WeightCase{"NothingWeighsAnythingSoAllAreEven", {{'A', 0}, {'B', -3}, {'C', 0}}, {1, 2, 3}},
        WeightCase{"TheHeaviestIsCapped",
                   {{'A', std::numeric_limits<double>::infinity()}},
                   {1e12, 1e12 + 1, 1e12 + 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// A point falls in the share of the first sum above it; a character that weighs nothing has
// no share, however the point falls.
TEST(WeightedDraw, APointFallsInItsShare) {
    const std::vector<double> sums = cumulativeWeights("ABC", {{'B', 0}});
    EXPECT_EQ(tonewick::callsigns::indexAt(sums, 0.0), 0U);
    EXPECT_EQ(tonewick::callsigns::indexAt(sums, 0.4999), 0U);
    EXPECT_EQ(tonewick::callsigns::indexAt(sums, 0.5), 2U);
    EXPECT_EQ(tonewick::callsigns::indexAt(sums, 0.9999), 2U);
}

// The same seed gives the same calls on every machine: the draws use the engine's own bits,
// never a standard distribution, whose numbers differ between standard libraries.
TEST(SeededDraws, TheSameSeedGivesTheseCallsEverywhere) {
    tonewick::callsigns::CallsignGenerator calls(2024);
    EXPECT_EQ(calls.attempt(8), (std::vector<std::string>{"EA7IA", "LZ5NO", "LZ7D", "LZ7YL",
                                                          "JA1QR", "K3IBO", "W1EVJ", "N1NY"}));
}

} // namespace
