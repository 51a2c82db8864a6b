/*
 * Feeds pairs of sent and copied text to alignCopy and compares the resulting marks, then checks
 * how error rates become weights. Each pair is one parameter of the CopyAlignment suite, and the
 * PrintTo overloads let a failure show the texts and marks in readable form.
 */
#include "progress/character_weights.h"
#include "progress/copy_alignment.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tonewick::progress {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CheckedChar, outside the unnamed one. A side that is 0 prints as an underscore, since a zero
// byte wouldn't show.
void PrintTo(const CheckedChar& c, std::ostream* out) {
    *out << '{' << (c.sent ? c.sent : '_') << ',' << (c.copied ? c.copied : '_') << ','
         << static_cast<int>(c.mark) << '}';
}

namespace {

constexpr auto R = CheckMark::Right;
constexpr auto W = CheckMark::Wrong;
constexpr auto M = CheckMark::Missed;
constexpr auto E = CheckMark::Extra;

struct AlignmentCase {
    const char* sent;
    const char* copied;
    std::vector<CheckedChar> marks;
};

void PrintTo(const AlignmentCase& alignmentCase, std::ostream* out) {
    *out << '"' << alignmentCase.sent << "\" copied as \"" << alignmentCase.copied << '"';
}

class CopyAlignment : public testing::TestWithParam<AlignmentCase> {};

TEST_P(CopyAlignment, MarksEachCharacter) {
    EXPECT_EQ(alignCopy(GetParam().sent, GetParam().copied), GetParam().marks);
}

// A 0 on the sent side goes with an extra character, a 0 on the copied side with a missed one. In
// h5s copied as 55s the h becomes one Wrong, not a missed h and an extra 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, CopyAlignment,
    testing::Values(AlignmentCase{"abc", "abc", {{'a', 'a', R}, {'b', 'b', R}, {'c', 'c', R}}},
                    AlignmentCase{"h5s", "55s", {{'h', '5', W}, {'5', '5', R}, {'s', 's', R}}},
                    // One character left out doesn't make the rest confusions.
                    AlignmentCase{
                        "paris",
                        "pris",
                        {{'p', 'p', R}, {'a', 0, M}, {'r', 'r', R}, {'i', 'i', R}, {'s', 's', R}}},
                    AlignmentCase{"ab", "axb", {{'a', 'a', R}, {0, 'x', E}, {'b', 'b', R}}},
                    // Morse has no letter case.
                    AlignmentCase{"qrz", "QRZ", {{'q', 'q', R}, {'r', 'r', R}, {'z', 'z', R}}},
                    AlignmentCase{"ab", "", {{'a', 0, M}, {'b', 0, M}}},
                    AlignmentCase{"", "e", {{0, 'e', E}}},
                    AlignmentCase{",?", ".?", {{',', '.', W}, {'?', '?', R}}}));

TEST(CharacterWeights, RiseWithTheErrorRateUpToTheWeakestWeight) {
    EXPECT_DOUBLE_EQ(weightForErrorRate(0.0), 1.0);
    EXPECT_DOUBLE_EQ(weightForErrorRate(0.5), (1.0 + kWeakestWeight) / 2);
    EXPECT_DOUBLE_EQ(weightForErrorRate(1.0), kWeakestWeight);
    EXPECT_DOUBLE_EQ(weightForErrorRate(3.0), kWeakestWeight);
}

TEST(CharacterWeights, CharactersWithoutRecordWeighOneAndCapitalsFindTheirLetter) {
    const ErrorRates rates{{'h', 1.0}, {'5', 0.25}};
    // The result is keyed by the text's own characters: H takes the rate stored under h, and e,
    // which has no rate, gets 1.
    const CharacterWeights weights = weightsFor(rates, "H5e");
    EXPECT_DOUBLE_EQ(weights.at('H'), kWeakestWeight);
    EXPECT_DOUBLE_EQ(weights.at('5'), weightForErrorRate(0.25));
    EXPECT_DOUBLE_EQ(weights.at('e'), 1.0);
}

} // namespace
} // namespace tonewick::progress
