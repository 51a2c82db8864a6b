#include "pileup_fixture.h"

#include "pileup/caller.h"

#include <gtest/gtest.h>

namespace {

using namespace tonewick::pileup;
using namespace tonewick::pileup::testing;
using State = Caller::State;

struct Step {
    const char* over;   ///< what the learner sent; "" for a silence
    bool otherWorked;   ///< the learner works another caller
    const char* answer; ///< what K1ABC sends back
    State after;
};

struct Scenario {
    const char* name;
    const char* contest;
    CallerHabits habits;
    std::vector<Step> steps;
};

CallerHabits plain() {
    CallerHabits habits;
    habits.patience = 3;
    return habits;
}

CallerHabits with(LidHabit lid) {
    CallerHabits habits = plain();
    habits.lid = lid;
    return habits;
}

CallerHabits chatty() {
    CallerHabits habits = plain();
    habits.callsTwice = true;
    habits.correctsWithDe = false;
    habits.acknowledgement = "TU";
    habits.sending.cutZeroAndNine = true;
    habits.sending.leadingZeros = true;
    return habits;
}

ExchangeValues exchangeOf(const std::string& contest) {
    return contest == "single" ? ExchangeValues{} : ExchangeValues{"599", "14"};
}

// What the caller sends for one step; what it sends goes on the air, as the pile-up's would.
std::string hear(Caller& caller, const Contest& contest, const Step& step, Time at) {
    const OverReading over = readOver(step.over, "W1TW");
    const Hearing hearing{over,
                          callCloseness(over.call, caller.station().call()),
                          true,
                          step.otherWorked,
                          static_cast<int>(contest.exchange.size()),
                          at};
    std::string answer =
        std::string(step.over).empty() ? caller.afterSilence() : caller.answer(hearing);
    if (!answer.empty()) {
        caller.station().send(answer, at);
        caller.wentOnAir();
    }
    return answer;
}

// K1ABC, who sends 599 and zone 14, answers each over as a caller on the air does.
TEST(Caller, AnswersWhatItHears) {
    const std::vector<Scenario> scenarios = {
        {"a plain QSO",
         "cqww",
         plain(),
         {{"CQ W1TW TEST", false, "K1ABC", State::Calling},
          {"K1ABC 5NN 5", false, "5NN 14", State::Worked},
          {"?", false, "5NN 14", State::Worked},
          {"NR?", false, "14 14", State::Worked},
          {"TU W1TW", false, "", State::Logged}}},
        {"a wrong call put right",
         "cqww",
         plain(),
         {{"K1ABD 5NN 5", false, "DE K1ABC", State::Worked},
          {"K1ABC", false, "5NN 14", State::Worked},
          {"TU W1TW", false, "", State::Logged}}},
        {"a wrong call put right with the TU",
         "cqww",
         plain(),
         {{"K1ABC 5NN 5", false, "5NN 14", State::Worked},
          {"K1ABC TU W1TW", false, "", State::Logged}}},
        {"a wrong call logged anyway",
         "cqww",
         plain(),
         {{"K1ABD 5NN 5", false, "DE K1ABC", State::Worked},
          {"TU W1TW", false, "K1ABC", State::Calling}}},
        {"partial calls",
         "cqww",
         plain(),
         {{"K1?", false, "K1ABC", State::Calling},
          {"?ABC", false, "K1ABC", State::Calling},
          {"K1AB", false, "K1ABC", State::Calling}}},
        {"another caller worked",
         "cqww",
         plain(),
         {{"W2XYZ 5NN 5", true, "", State::Calling},
          {"?", true, "", State::Calling},
          {"TU W1TW", false, "K1ABC", State::Calling}}},
        {"the learner moves on",
         "cqww",
         plain(),
         {{"K1ABC 5NN 5", false, "5NN 14", State::Worked},
          {"W2XYZ 5NN 5", false, "", State::Calling}}},
        {"QSO before",
         "cqww",
         plain(),
         {{"K1ABC 5NN 5", false, "5NN 14", State::Worked}, {"QSO B4", false, "", State::Gone}}},
        {"patience",
         "cqww",
         plain(),
         {{"CQ W1TW TEST", false, "K1ABC", State::Calling},
          {"CQ W1TW TEST", false, "K1ABC", State::Calling},
          {"CQ W1TW TEST", false, "K1ABC", State::Calling},
          {"CQ W1TW TEST", false, "", State::Gone},
          {"K1ABC 5NN 5", false, "", State::Gone}}},
        {"silence",
         "cqww",
         plain(),
         {{"", false, "K1ABC", State::Calling},
          {"K1ABC 5NN 5", false, "5NN 14", State::Worked},
          {"", false, "5NN 14", State::Worked},
          {"", false, "5NN 14", State::Worked},
          {"", false, "", State::Gone}}},
        {"habits",
         "wpx",
         chatty(),
         {{"CQ W1TW TEST", false, "K1ABC K1ABC", State::Calling},
          {"K1ABD 5NN 1", false, "K1ABC K1ABC", State::Worked},
          {"K1ABC", false, "TU 5NN T14", State::Worked}}},
        {"a LID that calls out of turn",
         "cqww",
         with(LidHabit::CallsOutOfTurn),
         {{"W2XYZ 5NN 5", true, "K1ABC", State::Calling}, {"?", true, "K1ABC", State::Calling}}},
        {"a LID that misses its call once",
         "cqww",
         with(LidHabit::MissesCallOnce),
         {{"K1ABC 5NN 5", false, "K1ABC", State::Calling},
          {"K1ABC 5NN 5", false, "5NN 14", State::Worked}}},
        {"a LID that puts its exchange right when asked",
         "cqww",
         with(LidHabit::WrongExchangeFirst),
         {{"K1ABC 5NN 5", false, "5NN 15", State::Worked},
          {"NR?", false, "14 14", State::Worked},
          {"?", false, "5NN 14", State::Worked}}},
        {"single calls",
         "single",
         plain(),
         {{"CQ W1TW", false, "K1ABC", State::Calling},
          {"K1ABD", false, "DE K1ABC", State::Worked},
          {"K1ABC", false, "R", State::Worked},
          {"TU W1TW", false, "", State::Logged}}},
    };
    for (const Scenario& scenario : scenarios) {
        const Contest& contest = shippedContest(scenario.contest);
        Caller caller(Station(1, "K1ABC", {}), {"K1ABC", exchangeOf(scenario.contest)},
                      scenario.habits, contest);
        Time at = ms(0);
        for (const Step& step : scenario.steps) {
            at += ms(5000);
            EXPECT_EQ(hear(caller, contest, step, at), step.answer)
                << scenario.name << ": '" << step.over << "'";
            EXPECT_EQ(caller.state(), step.after) << scenario.name << ": '" << step.over << "'";
        }
        if (caller.state() == State::Logged) {
            EXPECT_EQ(caller.loggedAt(), at) << scenario.name;
        } else {
            EXPECT_FALSE(caller.loggedAt()) << scenario.name;
        }
    }
}

TEST(Caller, QrsSlowsItDownAndRepeats) {
    const Contest& contest = shippedContest("cqww");
    Caller caller(Station(1, "K1ABC", {{30.0, 30.0}}), {"K1ABC", {"599", "14"}}, plain(), contest);
    EXPECT_EQ(hear(caller, contest, {"K1ABC 5NN 5", false, "", State::Worked}, ms(0)), "5NN 14");
    EXPECT_EQ(hear(caller, contest, {"QRS", false, "", State::Worked}, ms(4000)), "5NN 14");
    EXPECT_LT(caller.station().voice().speed.effectiveWpm, 25.0);
}

TEST(Caller, AnOddRstIsWhatItsLogHolds) {
    const Contest& contest = shippedContest("cqww");
    Caller caller(Station(2, "K1ABC", {}), {"K1ABC", {"599", "14"}}, with(LidHabit::OddRst),
                  contest);
    const std::string answer = hear(caller, contest, {"K1ABC 5NN 5", false, "", State::Worked}, {});
    EXPECT_NE(caller.identity().exchange[0], "599");
    EXPECT_EQ(answer, sentField(FieldKind::Rst, caller.identity().exchange[0], {}) + " 14");
}

} // namespace
