#include "course/sprint_attempt.h"
#include "course/sprint_scoring.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using namespace tonewick::course;

struct ScoreCase {
    const char* sent;
    const char* typed;
    double wpm;
    bool replayed;
    int points;
};

// 2 × length × CpM when exact, 2 × x × CpM / (5 × m) for m ≤ 3 differing positions over the
// longer text x, nothing beyond; half when replayed.
TEST(SprintScoring, PointsFollowTheRule) {
    const ScoreCase cases[] = {
        {"DL1ABC", "DL1ABC", 40, false, 2400},
        {"DL1ABC", "dl1abc", 40, false, 2400},
        {"DL1ABC", " DL1ABC ", 40, false, 2400},
        {"DL1ABC", "DL1ABD", 40, false, 480},
        {"DL1ABC", "DL1AXY", 40, false, 240},
        {"DL1ABC", "DX1AXY", 40, false, 160},
        {"DL1ABC", "DX1XXY", 40, false, 0},
        {"DL1ABC", "DL1AB", 40, false, 480},
        {"DL1ABC", "DL1ABCD", 40, false, 560},
        {"DL1ABC", "L1ABC", 40, false, 0},
        {"DL1ABC", "", 40, false, 0},
        {"DL1ABC", "DL1ABC", 40, true, 1200},
        {"DL1ABC", "DL1ABD", 40, true, 240},
        {"K1A", "K1A", 5, false, 150},
        {"TEST", "TEXT", 25, false, 200},
        {"W1AW/QRP", "W1AW/QRP", 30, false, 2400},
    };
    for (const ScoreCase& c : cases) {
        EXPECT_EQ(itemPoints(c.sent, c.typed, c.wpm, c.replayed), c.points)
            << c.sent << " typed as '" << c.typed << "' at " << c.wpm
            << (c.replayed ? " replayed" : "");
    }
}

struct Answer {
    const char* typed;
    bool replay;
    int points;
    double wpmAfter;
};

// An attempt of six items starting at 16 WPM: up after exact, down after anything else,
// never below the 12 WPM of the longest tick; the replayed item scores half and the speed
// still follows its answer.
TEST(SprintAttempt, SpeedAndPointsFollowTheAnswers) {
    SprintAttempt attempt({"K1A", "N2BC", "TEST", "CQ", "73", "DE"}, 16.0, false);
    const Answer answers[] = {
        {"K1A", false, 480, 18.0}, {"N2BX", false, 144, 16.0}, {"xxxx", false, 0, 14.0},
        {"CX", false, 56, 12.0},   {"7", false, 48, 12.0},     {"de", true, 120, 14.0},
    };
    for (const Answer& a : answers) {
        const double wpm = attempt.currentWpm();
        if (a.replay) {
            attempt.replay();
        }
        const SprintItem& item = attempt.answer(a.typed);
        EXPECT_EQ(item.points, a.points) << a.typed << " at " << wpm;
        EXPECT_EQ(item.wpm, wpm);
        EXPECT_EQ(attempt.currentWpm(), a.wpmAfter) << a.typed;
    }
    EXPECT_TRUE(attempt.finished());
    EXPECT_EQ(attempt.totalPoints(), 848);
    EXPECT_EQ(attempt.topWpm(), 18.0);
    EXPECT_EQ(attempt.answered().back().replays, 1);
    EXPECT_TRUE(attempt.countsAsBest());
}

// Every speed a sprint sends at is one whose tick the player and the slider take: 12 to
// 120 WPM, the start speed and the steps alike.
TEST(SprintAttempt, SpeedsStayWithinTheTicksLimits) {
    struct Case {
        double startWpm;
        bool exact;
        double first;
        double next;
    };
    const Case cases[] = {
        {5.0, false, 12.0, 12.0},    {12.0, false, 12.0, 12.0},   {13.0, false, 13.0, 12.0},
        {119.0, true, 119.0, 120.0}, {200.0, true, 120.0, 120.0},
    };
    for (const Case& c : cases) {
        SprintAttempt attempt({"K1A", "K2B"}, c.startWpm, false);
        EXPECT_EQ(attempt.currentWpm(), c.first) << c.startWpm;
        attempt.answer(c.exact ? "K1A" : "X");
        EXPECT_EQ(attempt.currentWpm(), c.next) << c.startWpm;
    }
}

TEST(SprintAttempt, FixedSpeedAndRepeatedReplaysAreKeptApartFromTheBest) {
    SprintAttempt fixed({"K1A", "K2B"}, 20.0, true);
    fixed.answer("K1A");
    EXPECT_EQ(fixed.currentWpm(), 20.0);
    fixed.answer("X");
    EXPECT_EQ(fixed.currentWpm(), 20.0);
    EXPECT_FALSE(fixed.countsAsBest());

    SprintAttempt replayed({"K1A"}, 20.0, false);
    replayed.replay();
    replayed.replay();
    replayed.answer("K1A");
    EXPECT_EQ(replayed.answered().front().points, 300);
    EXPECT_FALSE(replayed.countsAsBest());

    SprintAttempt stopped({"K1A", "K2B"}, 20.0, false);
    stopped.answer("K1A");
    EXPECT_FALSE(stopped.countsAsBest());
}

TEST(SprintAttempt, DrawsEveryPoolItemOnceBeforeAnyTwice) {
    const std::vector<std::string> pool = {"CQ", "DE", "73", "TU", "QRZ"};
    const auto items = drawItems(pool, 12, 7);
    ASSERT_EQ(items.size(), 12u);
    for (std::size_t round = 0; round < 2; ++round) {
        std::vector<std::string> part(items.begin() + round * 5, items.begin() + round * 5 + 5);
        std::ranges::sort(part);
        std::vector<std::string> sorted = pool;
        std::ranges::sort(sorted);
        EXPECT_EQ(part, sorted) << "round " << round;
    }
    EXPECT_EQ(drawItems(pool, 12, 7), items) << "the same seed draws the same items";
    EXPECT_TRUE(drawItems({}, 5, 1).empty());
}

} // namespace
