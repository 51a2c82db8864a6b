#include "pileup_fixture.h"

#include "pileup/run_keys.h"

#include <gtest/gtest.h>

namespace {

using namespace tonewick::pileup;
using namespace tonewick::pileup::testing;

struct Step {
    int field; ///< type into this field first; -1 for none
    const char* typed;
    RunKey key;
    const char* sends;
    int focus;
    const char* logs; ///< the call logged, "" for none
};

struct Sequence {
    const char* name;
    const char* contest;
    std::vector<Step> steps;
};

constexpr int kNone = -1;

MyStation me() {
    return {"W1TW",
            {{FieldKind::CqZone, "5"},
             {FieldKind::Name, "Tom"},
             {FieldKind::MemberOrLocation, "1234"},
             {FieldKind::FieldDayClass, "2A"},
             {FieldKind::Section, "EMA"}}};
}

TEST(RunKeys, EachKeySendsWhatContestLoggersSend) {
    const std::vector<Sequence> sequences = {
        {"Enter through a QSO",
         "cqww",
         {{kNone, "", RunKey::Enter, "CQ W1TW TEST", 0, ""},
          {0, "K1ABC", RunKey::Enter, "K1ABC 5NN 5", 2, ""},
          {kNone, "", RunKey::Enter, "?", 2, ""},
          {2, "T5", RunKey::Enter, "TU W1TW", 0, "K1ABC"},
          {kNone, "", RunKey::Enter, "CQ W1TW TEST", 0, ""}}},
        {"a part of a call goes alone, and then the call with the exchange",
         "cqww",
         {{0, "K1?", RunKey::Enter, "K1?", 0, ""},
          {0, "K1ABC", RunKey::Enter, "K1ABC 5NN 5", 2, ""}}},
        {"the call put right after the exchange",
         "cqww",
         {{0, "K1ABD", RunKey::Enter, "K1ABD 5NN 5", 2, ""},
          {0, "K1ABC", RunKey::Enter, "K1ABC 5NN 5", 2, ""},
          {2, "5", RunKey::Enter, "TU W1TW", 0, "K1ABC"}}},
        {"the call put right with the exchange copied",
         "cqww",
         {{0, "K1ABD", RunKey::Enter, "K1ABD 5NN 5", 2, ""},
          {2, "5", RunKey::Tab, "", 0, ""},
          {0, "K1ABC", RunKey::Enter, "K1ABC TU W1TW", 0, "K1ABC"}}},
        {"function keys",
         "cqww",
         {{0, "K1ABC", RunKey::Cq, "CQ W1TW TEST", 0, ""},
          {kNone, "", RunKey::Exchange, "5NN 5", 0, ""},
          {kNone, "", RunKey::Thanks, "TU W1TW", 0, ""},
          {kNone, "", RunKey::MyCall, "W1TW", 0, ""},
          {kNone, "", RunKey::HisCall, "K1ABC", 0, ""},
          {kNone, "", RunKey::QsoBefore, "QSO B4", 0, ""},
          {kNone, "", RunKey::Query, "?", 0, ""},
          {kNone, "", RunKey::Again, "AGN", 0, ""},
          {kNone, "", RunKey::CallAndExchange, "K1ABC 5NN 5", 2, ""},
          {kNone, "", RunKey::Wipe, "", 0, ""},
          {kNone, "", RunKey::HisCall, "", 0, ""}}},
        {"plus logs at once, serials count on",
         "wpx",
         {{0, "K1ABC", RunKey::CallAndExchange, "K1ABC 5NN 1", 2, ""},
          {2, "14", RunKey::ThanksAndLog, "TU W1TW", 0, "K1ABC"},
          {0, "DL2QQ", RunKey::Enter, "DL2QQ 5NN 2", 2, ""},
          {2, "tt7", RunKey::Enter, "TU W1TW", 0, "DL2QQ"},
          {kNone, "", RunKey::ThanksAndLog, "TU W1TW", 0, ""},
          {kNone, "", RunKey::Exchange, "5NN 3", 0, ""}}},
        {"a QSO keyed on the key is logged without sending",
         "cqww",
         {{0, "K1ABC", RunKey::LogOnly, "", 0, "K1ABC"}, {kNone, "", RunKey::LogOnly, "", 0, ""}}},
        {"space and tab between the fields",
         "cqww",
         {{kNone, "", RunKey::NextField, "", 2, ""},
          {kNone, "", RunKey::NextField, "", 0, ""},
          {kNone, "", RunKey::Tab, "", 1, ""},
          {kNone, "", RunKey::Tab, "", 2, ""},
          {kNone, "", RunKey::Tab, "", 0, ""},
          {kNone, "", RunKey::BackTab, "", 2, ""}}},
        {"a contest without RST",
         "cwt",
         {{0, "K1ABC", RunKey::Enter, "K1ABC TOM 1234", 1, ""},
          {kNone, "", RunKey::NextField, "", 2, ""},
          {1, "BOB", RunKey::Enter, "?", 2, ""},
          {2, "MA", RunKey::Enter, "TU W1TW", 0, "K1ABC"}}},
        {"field day",
         "fieldday",
         {{kNone, "", RunKey::Enter, "CQ FD W1TW", 0, ""},
          {0, "K1ABC", RunKey::Enter, "K1ABC 2A EMA", 1, ""}}},
        {"single calls",
         "single",
         {{kNone, "", RunKey::Enter, "CQ W1TW", 0, ""},
          {0, "K1ABC", RunKey::Enter, "K1ABC", 0, ""},
          {kNone, "", RunKey::Enter, "TU W1TW", 0, "K1ABC"},
          {kNone, "", RunKey::NextField, "", 0, ""}}},
    };
    for (const Sequence& sequence : sequences) {
        RunKeys keys(shippedContest(sequence.contest), me());
        int step = 0;
        for (const Step& s : sequence.steps) {
            if (s.field != kNone) {
                keys.setField(s.field, s.typed);
            }
            const KeyOutcome outcome = keys.press(s.key, ms(1000 * ++step), {});
            const std::string where = std::string(sequence.name) + ", step " + std::to_string(step);
            EXPECT_EQ(outcome.send, s.sends) << where;
            EXPECT_EQ(outcome.focus, s.focus) << where;
            EXPECT_EQ(keys.focus(), s.focus) << where;
            EXPECT_EQ(outcome.logged ? outcome.logged->call : "", s.logs) << where;
        }
    }
}

TEST(RunKeys, ALoggedQsoHoldsWhatWasSentAndWhatWasTyped) {
    RunKeys keys(shippedContest("wpx"), me());
    EXPECT_EQ(keys.field(1), "599");
    keys.setField(0, "K1ABC");
    keys.press(RunKey::Enter, ms(1000), {});
    keys.setField(1, "57N");
    keys.setField(2, "t14");
    const auto utc = std::chrono::sys_seconds(std::chrono::seconds(1'800'000'000));
    const KeyOutcome outcome = keys.press(RunKey::Enter, ms(5000), utc);
    ASSERT_TRUE(outcome.logged);
    EXPECT_EQ(outcome.logged->time, ms(5000));
    EXPECT_EQ(outcome.logged->utc, utc);
    EXPECT_EQ(outcome.logged->sent, (ExchangeValues{"599", "1"}));
    EXPECT_EQ(outcome.logged->received, (ExchangeValues{"57N", "t14"}));
    // The fields are wiped for the next QSO, RST back at 599.
    EXPECT_EQ(keys.field(0), "");
    EXPECT_EQ(keys.field(1), "599");
    EXPECT_EQ(keys.field(2), "");
    EXPECT_EQ(keys.serial(), 2);
}

} // namespace
