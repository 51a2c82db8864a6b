#include "pileup/over_reading.h"

#include <gtest/gtest.h>

namespace {

using namespace tonewick::pileup;

TEST(OverReading, FindsTheRequestsAndTheCall) {
    const struct {
        const char* text;
        const char* call;
        int afterCall;
        bool cq, thanks, again, number, slower, before, myCall;
    } cases[] = {
        {"CQ W1TW TEST", "", 0, true, false, false, false, false, false, true},
        {"K1ABC 5NN 001", "K1ABC", 2, false, false, false, false, false, false, false},
        {"k1abc 5nn tt1", "K1ABC", 2, false, false, false, false, false, false, false},
        {"TU W1TW", "", 0, false, true, false, false, false, false, true},
        {"K1ABC TU W1TW", "K1ABC", 0, false, true, false, false, false, false, true},
        {"K1?", "K1?", 0, false, false, false, false, false, false, false},
        {"?ABC", "?ABC", 0, false, false, false, false, false, false, false},
        {"?", "", 0, false, false, true, false, false, false, false},
        {"AGN", "", 0, false, false, true, false, false, false, false},
        {"NR?", "", 0, false, false, false, true, false, false, false},
        {"NR ?", "", 0, false, false, false, true, false, false, false},
        {"QRS PSE", "", 0, false, false, false, false, true, false, false},
        {"QSO B4", "", 0, false, false, false, false, false, true, false},
        {"K1ABC BOB 1234", "K1ABC", 2, false, false, false, false, false, false, false},
        {"K1ABC 3A KY", "K1ABC", 2, false, false, false, false, false, false, false},
        {"3A KY", "", 0, false, false, false, false, false, false, false},
        {"5NN 14", "", 0, false, false, false, false, false, false, false},
        {"", "", 0, false, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        const OverReading over = readOver(c.text, "W1TW");
        EXPECT_EQ(over.call, c.call) << c.text;
        EXPECT_EQ(over.wordsAfterCall, c.afterCall) << c.text;
        EXPECT_EQ(over.cq, c.cq) << c.text;
        EXPECT_EQ(over.thanks, c.thanks) << c.text;
        EXPECT_EQ(over.again, c.again) << c.text;
        EXPECT_EQ(over.number, c.number) << c.text;
        EXPECT_EQ(over.slower, c.slower) << c.text;
        EXPECT_EQ(over.before, c.before) << c.text;
        EXPECT_EQ(over.myCall, c.myCall) << c.text;
    }
    EXPECT_EQ(readOver("5NN 14", "W1TW").otherWords, 2);
}

// A partial call with '?' for any characters, or a call within (length - 1) / 2 edits, can
// mean a caller; the nearer the smaller.
TEST(CallCloseness, PartialAndNearCallsMeanTheCallersTheyCould) {
    const struct {
        const char* heard;
        const char* call;
        int closeness; // -1: can't mean it
    } cases[] = {
        {"K1ABC", "K1ABC", 0},
        {"K1ABD", "K1ABC", 1},
        {"K1AB", "K1ABC", 1},
        {"K1ABCD", "K1ABC", 1},
        {"K2ABD", "K1ABC", 2},
        {"W2XYZ", "K1ABC", -1},
        {"K1?", "K1ABC", 4},
        {"K1A?", "K1ABC", 3},
        {"?ABC", "K1ABC", 3},
        {"K?BC", "K1ABC", 3},
        {"K1ABC?", "K1ABC", 1},
        {"K2?", "K1ABC", -1},
        {"DL1A", "DL1ABC", 2},
        {"DL1", "DL1ABC", -1},
        {"W1A", "W1AW", 1},
        {"W1AX", "W1AW", 1},
        {"W2AX", "W1AW", -1},
        {"", "K1ABC", -1},
        {"????????????????", "K1ABC", 6},
    };
    for (const auto& c : cases) {
        const auto closeness = callCloseness(c.heard, c.call);
        EXPECT_EQ(closeness.value_or(-1), c.closeness) << c.heard << " / " << c.call;
    }
}

} // namespace
