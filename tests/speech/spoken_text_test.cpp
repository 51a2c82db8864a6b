#include "speech/spoken_text.h"

#include <gtest/gtest.h>

namespace tonewick::speech {
namespace {

struct SpokenCase {
    const char* item;
    Spelling spelling;
    bool sayMeanings;
    const char* said;
};

class SpokenTextTest : public testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenTextTest, SaysTheItemAsAnOperatorReadsIt) {
    const SpokenCase& c = GetParam();
    const Meanings meanings{{"TNX", "thanks"}, {"OM", "old man"}};
    EXPECT_EQ(spokenText(c.item, {c.spelling, c.sayMeanings}, meanings), c.said);
}

INSTANTIATE_TEST_SUITE_P(
    Items, SpokenTextTest,
    testing::Values(
        SpokenCase{"K1ABC", Spelling::Phonetic, false, "Kilo, One, Alpha, Bravo, Charlie"},
        SpokenCase{"k1abc", Spelling::Phonetic, false, "Kilo, One, Alpha, Bravo, Charlie"},
        SpokenCase{"K1ABC", Spelling::Letters, false, "K 1 A B C"},
        SpokenCase{"DL/K1AB", Spelling::Phonetic, false,
                   "Delta, Lima, Stroke, Kilo, One, Alpha, Bravo"},
        SpokenCase{"Q", Spelling::Phonetic, false, "Quebec"},
        SpokenCase{"q", Spelling::Letters, false, "Q"},
        SpokenCase{"0", Spelling::Phonetic, false, "Zero"},
        SpokenCase{"?", Spelling::Letters, false, "Question mark"},
        // An accented letter has no spelling word of its own: it is said as itself.
        SpokenCase{"\xC3\x91", Spelling::Phonetic, false, "\xC3\x91"},
        SpokenCase{"HELLO", Spelling::Phonetic, false, "HELLO"},
        SpokenCase{"599", Spelling::Phonetic, false, "599"},
        SpokenCase{"5NN", Spelling::Phonetic, false, "Five, November, November"},
        SpokenCase{"TNX", Spelling::Phonetic, false, "TNX"},
        SpokenCase{"tnx", Spelling::Phonetic, true, "thanks"},
        SpokenCase{"TNX OM", Spelling::Phonetic, true, "thanks old man"},
        // A call never runs into the word beside it.
        SpokenCase{"TNX K1ABC", Spelling::Letters, true, "thanks, K 1 A B C"},
        SpokenCase{"  WORD   TWO ", Spelling::Phonetic, false, "WORD TWO"},
        SpokenCase{"", Spelling::Phonetic, false, ""}));

} // namespace
} // namespace tonewick::speech
