#include "course/random_sequence.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>

namespace {

using tonewick::drills::CharacterClass;
using tonewick::drills::CharacterWeights;
using tonewick::drills::kAll;
using tonewick::drills::kLetters;
using tonewick::drills::kNumbers;
using tonewick::drills::kSimbols;
using tonewick::drills::RandomSequence;

// Equal weights draw exactly what the plain draw draws, so the weighting switched on with an
// empty record changes nothing.
TEST(WeightedDraw, EqualWeightsDrawThePlainSequence) {
    for (const CharacterClass characterClass : {kLetters, kNumbers, kSimbols, kAll}) {
        for (const std::uint32_t seed : {0u, 1u, 43'200'000u, 86'399'999u, 0xFFFFFFFFu}) {
            for (const CharacterWeights& weights :
                 {CharacterWeights{}, CharacterWeights{{'a', 1.0}, {'5', 1.0}}}) {
                RandomSequence plain(seed);
                RandomSequence weighted(seed);
                plain.selectClass(characterClass);
                weighted.selectClass(characterClass);
                EXPECT_EQ(weighted.generateWeighted(200, weights), plain.generate(200))
                    << "class " << characterClass.poolStart << " seed " << seed;
            }
        }
    }
}

struct WeightCase {
    CharacterClass characterClass;
    CharacterWeights weights;
};

void PrintTo(const WeightCase& weightCase, std::ostream* out) {
    *out << "class from " << weightCase.characterClass.poolStart;
    for (const auto& [c, weight] : weightCase.weights) {
        *out << ' ' << c << '=' << weight;
    }
}

class WeightedShares : public testing::TestWithParam<WeightCase> {};

// With a fixed seed, each character comes in the share its weight sets.
TEST_P(WeightedShares, FollowTheWeights) {
    const auto& [characterClass, weights] = GetParam();
    RandomSequence generator(20'240'621);
    generator.selectClass(characterClass);
    constexpr int kDraws = 400'000;
    std::map<char, int> counts;
    for (const char c : generator.generateWeighted(kDraws, weights)) {
        ++counts[c];
    }
    const std::string_view pool =
        tonewick::drills::randomPool.substr(static_cast<std::size_t>(characterClass.poolStart),
                                            static_cast<std::size_t>(characterClass.poolCount));
    const auto weightOf = [&weights](char c) {
        return !weights.contains(c) ? 1.0 : weights.at(c) > 0.0 ? weights.at(c) : 0.0;
    };
    double total = 0.0;
    for (const char c : pool) {
        total += weightOf(c);
    }
    for (const char c : pool) {
        const double expected = kDraws * weightOf(c) / total;
        EXPECT_NEAR(counts[c], expected, expected * 0.05) << "character " << c;
    }
    EXPECT_EQ(counts.size(), pool.size()); // nothing from outside the class
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeightedShares,
    testing::Values(WeightCase{kLetters, {{'h', 5.0}, {'q', 3.0}}},
                    WeightCase{kNumbers, {{'5', 5.0}, {'4', 2.5}, {'a', 100.0}}},
                    WeightCase{kSimbols, {{',', 1.8}, {'?', 4.2}}},
                    // A weight of nothing or less is never drawn, as in the lessons.
                    WeightCase{kNumbers, {{'0', 0.0}, {'1', -2.0}}}));

} // namespace
