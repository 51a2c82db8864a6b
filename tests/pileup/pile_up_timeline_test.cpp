#include "pileup_fixture.h"

#include "callsigns/call_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace tonewick::pileup;
using namespace tonewick::pileup::testing;

enum class Says { Call, Exchange, Correction, Number };

// What the learner sends at a moment, and who answers what.
struct Answer {
    const char* call;
    Says says;
};
struct Turn {
    const char* sent;
    std::vector<Answer> answers; ///< in the order they begin when `inOrder`
    bool inOrder = false;
};
struct Timeline {
    const char* name;
    std::vector<Turn> turns;
    std::vector<const char*> logged; ///< the callers whose logs hold the QSO at the end
};

const std::vector<CallerIdentity> kPile = {
    {"K1ABC", {"599", "5"}}, {"K1XYZ", {"599", "5"}}, {"DL2QQ", {"599", "14"}}};

const CallerIdentity& identityOf(const std::string& call) {
    return *std::ranges::find(kPile, call, &CallerIdentity::call);
}

bool says(const Transmission& t, Says what, const Contest& contest) {
    const CallerIdentity& who = identityOf(t.call);
    const std::string twice = who.call + " " + who.call;
    std::vector<std::string> words = wordsOf(t.text);
    switch (what) {
    case Says::Call:
        return t.text == who.call || t.text == twice;
    case Says::Correction:
        return t.text == "DE " + who.call || t.text == twice;
    case Says::Number:
        return words.size() == 2 && words[0] == words[1] &&
               readField(contest.exchange.back().kind, words[0]) == who.exchange.back();
    case Says::Exchange:
        if (!words.empty() && (words[0] == "R" || words[0] == "TU")) {
            words.erase(words.begin());
        }
        if (words.size() != who.exchange.size()) {
            return false;
        }
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (readField(contest.exchange[i].kind, words[i]) != who.exchange[i]) {
                return false;
            }
        }
        return true;
    }
    return false;
}

PileUpSetup setupFor(const std::string& contest, std::uint64_t seed = 7) {
    PileUpSetup setup;
    setup.contest = shippedContest(contest);
    setup.me = {"W1TW", {{FieldKind::CqZone, "5"}}};
    setup.activity = 9;
    setup.maxCallers = 3;
    setup.seed = seed;
    return setup;
}

void play(const Timeline& timeline) {
    const PileUpSetup setup = setupFor("cqww");
    PileUp pileUp(setup, std::make_unique<FixedCallers>(kPile));
    Time now = ms(0);
    for (const Turn& turn : timeline.turns) {
        const std::string where = std::string(timeline.name) + ", '" + turn.sent + "'";
        const Time end = key(pileUp, turn.sent, now);
        const std::vector<Transmission> heard = listen(pileUp, end, end + ms(1000));
        // The learner answers once the air is clear, before the callers lose patience.
        now = end + ms(1000);
        for (const Transmission& t : heard) {
            now = std::max(now, t.end + ms(300));
        }
        listen(pileUp, end + ms(1000), now);
        ASSERT_EQ(heard.size(), turn.answers.size()) << where;
        std::vector<std::string> order;
        for (const Transmission& t : heard) {
            EXPECT_GE(t.start, end + ms(100)) << where << ": " << t.call;
            EXPECT_LE(t.start, end + ms(600)) << where << ": " << t.call;
            order.push_back(t.call);
        }
        for (const Answer& answer : turn.answers) {
            const auto t = std::ranges::find(heard, answer.call, &Transmission::call);
            ASSERT_NE(t, heard.end()) << where << ": no answer from " << answer.call;
            EXPECT_TRUE(says(*t, answer.says, setup.contest)) << where << ": " << t->text;
        }
        if (turn.inOrder) {
            std::vector<std::string> expected;
            for (const Answer& answer : turn.answers) {
                expected.emplace_back(answer.call);
            }
            EXPECT_EQ(order, expected) << where;
        }
    }
    std::set<std::string> logged;
    for (const CallerRecord& record : pileUp.records()) {
        if (record.logged) {
            logged.insert(record.call);
        }
    }
    EXPECT_EQ(logged, std::set<std::string>(timeline.logged.begin(), timeline.logged.end()))
        << timeline.name;
}

const std::vector<Answer> kWholePile = {
    {"K1ABC", Says::Call}, {"K1XYZ", Says::Call}, {"DL2QQ", Says::Call}};

TEST(PileUpTimeline, CallersAnswerWhatWasSentOnTheAir) {
    const std::vector<Timeline> timelines = {
        {"a QSO",
         {{"CQ W1TW TEST", kWholePile},
          {"K1ABC 5NN 5", {{"K1ABC", Says::Exchange}}},
          {"TU W1TW", {{"K1XYZ", Says::Call}, {"DL2QQ", Says::Call}}}},
         {"K1ABC"}},
        {"a partial call brings the calls it could mean, the nearest first",
         {{"CQ W1TW TEST", kWholePile},
          {"K1ABZ", {{"K1ABC", Says::Call}, {"K1XYZ", Says::Call}}, true},
          {"K1?", {{"K1ABC", Says::Call}, {"K1XYZ", Says::Call}}},
          {"?QQ", {{"DL2QQ", Says::Call}}}},
         {}},
        {"a wrong call with the exchange is put right",
         {{"CQ W1TW TEST", kWholePile},
          {"K1ABZ 5NN 5", {{"K1ABC", Says::Correction}}},
          {"K1ABC", {{"K1ABC", Says::Exchange}}},
          {"TU W1TW", {{"K1XYZ", Says::Call}, {"DL2QQ", Says::Call}}}},
         {"K1ABC"}},
        {"a wrong call logged anyway is not in the caller's log",
         {{"CQ W1TW TEST", kWholePile},
          {"K1ABZ 5NN 5", {{"K1ABC", Says::Correction}}},
          {"TU W1TW", kWholePile}},
         {}},
        {"repeats",
         {{"CQ W1TW TEST", kWholePile},
          {"DL2QQ 5NN 5", {{"DL2QQ", Says::Exchange}}},
          {"?", {{"DL2QQ", Says::Exchange}}},
          {"AGN", {{"DL2QQ", Says::Exchange}}},
          {"NR?", {{"DL2QQ", Says::Number}}},
          {"TU W1TW", {{"K1ABC", Says::Call}, {"K1XYZ", Says::Call}}}},
         {"DL2QQ"}},
        {"worked before",
         {{"CQ W1TW TEST", kWholePile},
          {"K1XYZ 5NN 5", {{"K1XYZ", Says::Exchange}}},
          {"QSO B4", {{"K1ABC", Says::Call}, {"DL2QQ", Says::Call}}}},
         {}},
        {"a call put right with the TU brings the rest back",
         {{"CQ W1TW TEST", kWholePile},
          {"K1ABC 5NN 5", {{"K1ABC", Says::Exchange}}},
          {"K1ABC TU W1TW", {{"K1XYZ", Says::Call}, {"DL2QQ", Says::Call}}}},
         {"K1ABC"}},
        {"a QSO after another",
         {{"CQ W1TW TEST", kWholePile},
          {"K1ABC 5NN 5", {{"K1ABC", Says::Exchange}}},
          {"TU W1TW", {{"K1XYZ", Says::Call}, {"DL2QQ", Says::Call}}},
          {"DL2QQ 5NN 5", {{"DL2QQ", Says::Exchange}}},
          {"TU W1TW", {{"K1XYZ", Says::Call}}}},
         {"K1ABC", "DL2QQ"}},
    };
    for (const Timeline& timeline : timelines) {
        play(timeline);
    }
}

TEST(PileUpTimeline, AnswersNotBegunWaitWhileTheLearnerSendsOn) {
    PileUp pileUp(setupFor("cqww"), std::make_unique<FixedCallers>(kPile));
    const Time firstEnd = key(pileUp, "CQ W1TW TEST", ms(0));
    EXPECT_TRUE(listen(pileUp, ms(0), firstEnd + ms(50)).empty());
    // The learner sends again before any caller began: they listen to the whole of it.
    const Time secondEnd = key(pileUp, "CQ W1TW TEST", firstEnd + ms(60));
    const auto heard = listen(pileUp, firstEnd + ms(60), secondEnd + ms(2500));
    ASSERT_EQ(heard.size(), 3U);
    for (const Transmission& t : heard) {
        EXPECT_GE(t.start, secondEnd + ms(100)) << t.call;
    }
}

// A key that goes down is heard before its first character is decoded.
TEST(PileUpTimeline, AKeyGoingDownHoldsTheAnswersBack) {
    PileUp pileUp(setupFor("cqww"), std::make_unique<FixedCallers>(kPile));
    const Time end = key(pileUp, "CQ W1TW TEST", ms(0));
    EXPECT_TRUE(pileUp.advance(end + ms(50)).empty());
    pileUp.keyDown(end + ms(60));
    EXPECT_TRUE(listen(pileUp, end + ms(60), end + ms(2000)).empty());
}

TEST(PileUpTimeline, AKeyedOverEndsAfterItsSilence) {
    PileUpSetup setup = setupFor("cqww");
    setup.overSilence = ms(700);
    PileUp pileUp(setup, std::make_unique<FixedCallers>(kPile));
    const auto characters = keyedCharacters("CQ W1TW TEST", {25.0, 25.0}, ms(0));
    for (const OnAirCharacter& c : characters) {
        pileUp.hear(c);
    }
    EXPECT_EQ(pileUp.nextEvent(), characters.back().end + ms(700));
    for (const Transmission& t : listen(pileUp, ms(0), ms(6000))) {
        EXPECT_GE(t.start, characters.back().end + ms(800)) << t.call;
        EXPECT_LE(t.start, characters.back().end + ms(1300)) << t.call;
    }
}

TEST(PileUpTimeline, CallersCallAgainAfterSilenceUntilTheirPatienceRunsOut) {
    PileUp pileUp(setupFor("cqww"), std::make_unique<FixedCallers>(kPile));
    key(pileUp, "CQ W1TW TEST", ms(0));
    std::map<std::string, std::vector<Time>> calls;
    for (const Transmission& t : listen(pileUp, ms(0), ms(120'000), ms(50))) {
        calls[t.call].push_back(t.start);
    }
    ASSERT_EQ(calls.size(), 3U);
    for (const auto& [call, starts] : calls) {
        EXPECT_GE(starts.size(), 3U) << call;
        EXPECT_LE(starts.size(), 6U) << call;
        for (std::size_t i = 1; i < starts.size(); ++i) {
            EXPECT_GE(starts[i] - starts[i - 1], ms(3000)) << call;
        }
    }
    EXPECT_EQ(pileUp.activeCallers(), 0);
    EXPECT_FALSE(pileUp.nextEvent());
}

// However often the window asks, the same things happen at the same moments.
TEST(PileUpTimeline, TheSameSeedGivesTheSameRunHoweverOftenItIsAdvanced) {
    const auto run = [](Time step) {
        PileUpSetup setup = setupFor("wpx", 31);
        setup.maxCallers = 12;
        setup.lids = true;
        auto data = shippedData();
        MyStation me = setup.me;
        auto source = std::make_unique<GeneratedCallers>(
            ExchangeDraw(setup.contest, data, me, ContestStage::Middle), 5);
        PileUp pileUp(setup, std::move(source));
        std::vector<Transmission> heard;
        Time now = ms(0);
        for (const char* sent : {"CQ W1TW TEST", "CQ W1TW TEST", "?", "TU W1TW"}) {
            const Time end = key(pileUp, sent, now);
            for (Transmission& t : listen(pileUp, now, end + ms(8000), step)) {
                heard.push_back(std::move(t));
            }
            now = end + ms(8000);
        }
        return heard;
    };
    const auto coarse = run(ms(1000));
    const auto fine = run(ms(1));
    ASSERT_EQ(coarse.size(), fine.size());
    ASSERT_FALSE(coarse.empty());
    for (std::size_t i = 0; i < coarse.size(); ++i) {
        EXPECT_EQ(coarse[i].call, fine[i].call) << i;
        EXPECT_EQ(coarse[i].text, fine[i].text) << i;
        EXPECT_EQ(coarse[i].start, fine[i].start) << i;
    }
}

TEST(PileUpCrowd, EachCqBringsPoissonOfHalfTheActivity) {
    for (const int activity : {2, 4, 8}) {
        PileUpSetup setup = setupFor("wpx", 11);
        setup.activity = activity;
        setup.maxCallers = 100'000;
        MyStation me = setup.me;
        PileUp pileUp(setup,
                      std::make_unique<GeneratedCallers>(
                          ExchangeDraw(setup.contest, shippedData(), me, ContestStage::Middle), 3));
        // Within a fifth of the mean: four standard errors at the lowest activity.
        constexpr int kCqs = 400;
        Time now = ms(0);
        for (int i = 0; i < kCqs; ++i) {
            now = key(pileUp, "CQ", now) + ms(3000);
            pileUp.advance(now);
        }
        const double perCq = static_cast<double>(pileUp.records().size()) / kCqs;
        EXPECT_NEAR(perCq, activity / 2.0, 0.2 * activity / 2.0) << activity;
    }
}

TEST(PileUpCrowd, AfterThreeEmptyCqsTheNextBringsSomeone) {
    PileUpSetup setup = setupFor("wpx", 23);
    setup.activity = 1;
    setup.maxCallers = 100'000;
    MyStation me = setup.me;
    PileUp pileUp(setup,
                  std::make_unique<GeneratedCallers>(
                      ExchangeDraw(setup.contest, shippedData(), me, ContestStage::Middle), 3));
    Time now = ms(0);
    int emptyInARow = 0;
    int emptyRuns = 0;
    for (int i = 0; i < 600; ++i) {
        const std::size_t before = pileUp.records().size();
        now = key(pileUp, "CQ", now) + ms(3000);
        pileUp.advance(now);
        const bool empty = pileUp.records().size() == before;
        if (emptyInARow == 3) {
            EXPECT_FALSE(empty) << "CQ " << i;
            ++emptyRuns;
        }
        emptyInARow = empty ? emptyInARow + 1 : 0;
    }
    EXPECT_GT(emptyRuns, 5);
}

TEST(PileUpCrowd, VoicesAreSpreadAroundTheLearner) {
    for (const char* contest : {"wpx", "single"}) {
        PileUpSetup setup = setupFor(contest, 13);
        setup.maxCallers = 12;
        setup.learnerWpm = 30.0;
        setup.qsb = true;
        setup.flutter = true;
        MyStation me = setup.me;
        PileUp pileUp(setup,
                      std::make_unique<GeneratedCallers>(
                          ExchangeDraw(setup.contest, shippedData(), me, ContestStage::Middle), 3));
        const double spread = setup.contest.pitchSpreadHz;
        Time now = ms(0);
        std::set<int> stations;
        int flutters = 0;
        int mostAtOnce = 0;
        for (int i = 0; i < 200; ++i) {
            const Time end = key(pileUp, i % 2 == 0 ? "CQ W1TW TEST" : "TU W1TW", now);
            for (const Transmission& t : listen(pileUp, now, end + ms(3000), ms(100))) {
                EXPECT_LE(std::abs(t.voice.pitchOffsetHz), spread) << contest;
                EXPECT_GE(t.voice.speed.effectiveWpm, 20.0) << contest;
                EXPECT_LE(t.voice.speed.effectiveWpm, 40.0) << contest;
                EXPECT_GE(t.voice.replyDelay, ms(100));
                EXPECT_LE(t.voice.replyDelay, ms(600));
                EXPECT_NE(t.voice.fading, Fading::None);
                if (stations.insert(t.station).second && t.voice.fading == Fading::Flutter) {
                    ++flutters;
                    EXPECT_GE(t.voice.fadingHz, 3.0);
                    EXPECT_LE(t.voice.fadingHz, 33.0);
                }
            }
            mostAtOnce = std::max(mostAtOnce, pileUp.activeCallers());
            now = end + ms(3000);
        }
        if (std::string(contest) == "single") {
            EXPECT_EQ(mostAtOnce, 1);
        } else {
            EXPECT_GT(mostAtOnce, 3);
            EXPECT_GT(flutters, 0);
            EXPECT_LT(flutters, static_cast<int>(stations.size()) / 2);
        }
    }
}

} // namespace
