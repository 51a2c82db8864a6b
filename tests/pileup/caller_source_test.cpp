#include "pileup_fixture.h"

#include "course/callsign_list.h"
#include "pileup/caller_source.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace tonewick::pileup;
using namespace tonewick::pileup::testing;

ExchangeDraw drawFor(const std::string& contest, const std::string& myCall) {
    return ExchangeDraw(shippedContest(contest), shippedData(), {myCall, {}}, ContestStage::Start);
}

TEST(GeneratedCallers, NeverTheSameCallTwiceNorTheLearnersOwn) {
    GeneratedCallers callers(drawFor("wpx", "K1A"), 8);
    std::set<std::string> calls;
    for (int i = 0; i < 3000; ++i) {
        const auto caller = callers.next();
        ASSERT_TRUE(caller);
        EXPECT_TRUE(calls.insert(caller->call).second) << caller->call;
        EXPECT_NE(caller->call, "K1A");
    }
}

// A callsign list as the sprint reads it: the calls that may call in the contest, in a random
// order, and again once it runs out.
TEST(ListedCallers, CallFromTheListAndStartAgainWhenItRunsOut) {
    const auto list = tonewick::course::parseCallsignList("# my club\nDL1ABC\nw1aw\nJA1XYZ\n"
                                                          "VE3EJ\nnot a call\nQQ1ABC\n");
    ListedCallers fromDx(drawFor("arrldx", "DL1ABC"), list.calls, 4);
    EXPECT_EQ(fromDx.size(), 2U); // W1AW and VE3EJ: the W/VE stations of the list
    std::multiset<std::string> calls;
    for (int i = 0; i < 6; ++i) {
        calls.insert(fromDx.next()->call);
    }
    EXPECT_EQ(calls.count("W1AW"), 3U);
    EXPECT_EQ(calls.count("VE3EJ"), 3U);

    ListedCallers none(drawFor("fieldday", "W1TW"), {"DL1ABC", "JA1XYZ"}, 4);
    EXPECT_EQ(none.size(), 0U);
    EXPECT_FALSE(none.next());
}

} // namespace
