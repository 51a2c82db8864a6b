#include "copy/blank.h"
#include "copy/capital.h"
#include "copy/exact_copy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tonewick::copy;

// Every letter the rule folds comes back the other way, the accented ones of Windows-1252
// too; signs, digits and the letters without a pair stay as they are.
TEST(LetterCase, CapitalsAndSmallLettersFoldBothWays) {
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        if (toCapital(c) != c) {
            EXPECT_EQ(toSmall(toCapital(c)), c) << byte;
        }
        if (toSmall(c) != c) {
            EXPECT_EQ(toCapital(toSmall(c)), c) << byte;
        }
    }
    EXPECT_EQ(capitals("cq de dl1abc \xE9\xF1"), "CQ DE DL1ABC \xC9\xD1");
    for (const char unpaired : {'\xDF', '\xD7', '\xF7', '\xFF', '5', '?', '/'}) {
        EXPECT_EQ(toCapital(unpaired), unpaired);
        EXPECT_EQ(toSmall(unpaired), unpaired);
    }
}

TEST(Blanks, TrimmedDropsEveryBlankAroundAndKeepsThoseInside) {
    EXPECT_EQ(trimmed(" \t\r\n\v\fDL1 ABC \t"), "DL1 ABC");
    EXPECT_EQ(trimmed("K1A"), "K1A");
    EXPECT_EQ(trimmed(" \t "), "");
    EXPECT_EQ(trimmed(""), "");
}

struct ExactCase {
    const char* sent;
    const char* copied;
    bool exact;
    int differing;
};

TEST(ExactCopy, LetterCaseAsideCharacterByCharacter) {
    const ExactCase cases[] = {
        {"aawfh", "aawfh", true, 0},         {"aawfh", "AAWFH", true, 0},
        {"aawfh", "aawfh ", false, 1},       {"aawfh", "aawf", false, 1},
        {"DL1ABC", "DL1ABD", false, 1},      {"DL1ABC", "L1ABC", false, 6},
        {"\xC9T\xC9", "\xE9t\xE9", true, 0}, {"", "", true, 0},
    };
    for (const ExactCase& c : cases) {
        EXPECT_EQ(isExactCopy(c.sent, c.copied), c.exact) << c.sent << " / " << c.copied;
        EXPECT_EQ(differingPositions(c.sent, c.copied), c.differing) << c.sent << " / " << c.copied;
    }
}

} // namespace
