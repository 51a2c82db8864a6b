/*
 * Pins the scale that turns a character's error rate into a weight, and the lookup that gives the
 * characters of a text their weights from such rates.
 */
#include "progress/character_weights.h"

#include <gtest/gtest.h>

#include <string>

namespace tonewick::progress {

namespace {

TEST(CharacterWeights, RiseWithTheErrorRateUpToTheWeakestWeight) {
    EXPECT_DOUBLE_EQ(weightForErrorRate(0.0), 1.0);
    EXPECT_DOUBLE_EQ(weightForErrorRate(0.5), (1.0 + kWeakestWeight) / 2);
    EXPECT_DOUBLE_EQ(weightForErrorRate(1.0), kWeakestWeight);
    // A rate above 1 is held at the weakest weight, not extrapolated.
    EXPECT_DOUBLE_EQ(weightForErrorRate(3.0), kWeakestWeight);
}

TEST(CharacterWeights, CharactersWithoutRecordWeighOneAndCapitalsFindTheirLetter) {
    const ErrorRates rates{{'h', 1.0}, {'5', 0.25}};
    const CharacterWeights weights = weightsFor(rates, "H5e");
    EXPECT_DOUBLE_EQ(weights.at('H'), kWeakestWeight);
    EXPECT_DOUBLE_EQ(weights.at('5'), weightForErrorRate(0.25));
    EXPECT_DOUBLE_EQ(weights.at('e'), 1.0);
}

} // namespace
} // namespace tonewick::progress
