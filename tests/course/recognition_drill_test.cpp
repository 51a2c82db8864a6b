#include "course/recognition_drill.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace tonewick::course;
using namespace std::chrono_literals;

TEST(RecognitionBadness, RulesAsATable) {
    const struct {
        double before;
        bool right;
        double after;
    } cases[] = {
        {50.0, true, 45.0},  {50.0, false, 55.0}, {5.5, true, 4.95},
        {5.0, true, 5.0},    {4.95, true, 4.95},  {4.95, false, 9.95},
        {93.0, false, 95.0}, {95.0, false, 95.0}, {95.0, true, 85.5},
    };
    for (const auto& c : cases) {
        const double after = c.right ? badnessAfterRight(c.before) : badnessAfterMiss(c.before);
        EXPECT_DOUBLE_EQ(after, c.after) << c.before << (c.right ? " right" : " missed");
    }
}

// Only a first try counts: in time, late, wrong or no key; what follows a miss waits for the
// right key and changes nothing.
TEST(RecognitionDrill, AnswersMoveBadnessAndSayWhatComesNext) {
    RecognitionDrill drill("K", 1, 1000ms);
    ASSERT_EQ(drill.draw(), 'K');
    EXPECT_EQ(drill.answer('k', 1000ms), Next::NextCharacter);
    EXPECT_DOUBLE_EQ(drill.badness('K'), 45.0);

    drill.draw();
    EXPECT_EQ(drill.answer('K', 1001ms), Next::Repeat) << "late";
    EXPECT_DOUBLE_EQ(drill.badness('K'), 50.0);
    EXPECT_EQ(drill.answer('M', 200ms), Next::Ignore);
    EXPECT_EQ(drill.answer('K', 200ms), Next::NextCharacter);
    EXPECT_DOUBLE_EQ(drill.badness('K'), 50.0);

    drill.draw();
    EXPECT_EQ(drill.answer('M', 100ms), Next::Repeat) << "wrong";
    EXPECT_EQ(drill.timedOut(), Next::Ignore);
    EXPECT_EQ(drill.answer('K', 5000ms), Next::NextCharacter);

    drill.draw();
    EXPECT_EQ(drill.timedOut(), Next::Repeat);
    EXPECT_DOUBLE_EQ(drill.badness('K'), 60.0);

    const auto& answers = drill.answers();
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_TRUE(answers[0].inTime);
    EXPECT_EQ(answers[1].reaction, 1001ms);
    EXPECT_FALSE(answers[1].inTime);
    EXPECT_EQ(answers[2].typed, 'M');
    EXPECT_FALSE(answers[3].reaction.has_value());
}

// With fixed badness the draw's frequencies match badness squared: Pearson's chi-square over
// eight characters (seven degrees of freedom) stays below 24.32, its 0.1 % critical value.
TEST(RecognitionDrill, DrawFollowsBadnessSquared) {
    const std::string characters = "KMURESNA";
    const double badness[] = {5.0, 10.0, 20.0, 30.0, 50.0, 60.0, 80.0, 95.0};
    RecognitionDrill drill(characters, 20'261'215);
    double sumOfSquares = 0.0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        drill.setBadness(characters[i], badness[i]);
        sumOfSquares += badness[i] * badness[i];
    }
    constexpr int kDraws = 200'000;
    std::map<char, int> counts;
    for (int i = 0; i < kDraws; ++i) {
        ++counts[drill.draw()];
    }
    double chiSquare = 0.0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const double expected = kDraws * badness[i] * badness[i] / sumOfSquares;
        const double observed = counts[characters[i]];
        chiSquare += (observed - expected) * (observed - expected) / expected;
    }
    EXPECT_LT(chiSquare, 24.32);
}

TEST(RecognitionTiming, ReactionTimesAreExactToTheMillisecond) {
    const std::chrono::steady_clock::time_point end{std::chrono::nanoseconds(5'000'000'000)};
    const struct {
        std::chrono::nanoseconds after;
        Milliseconds reaction;
    } cases[] = {
        {0ns, 0ms},       {1ms, 1ms},     {999'499'999ns, 999ms},    {999'500'000ns, 1000ms},
        {1001ms, 1001ms}, {-20ms, -20ms}, {2'345'678'901ns, 2346ms},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reactionTime(end, end + c.after), c.reaction) << c.after.count() << " ns";
    }
}

TEST(RecognitionSummary, ShareInTimeAndMedianSlowestFirst) {
    const std::vector<RecognitionAnswer> answers = {
        {'K', 'K', 400ms, true},   {'K', 'K', 600ms, true},       {'K', 'M', 900ms, false},
        {'M', 'M', 300ms, true},   {'M', 0, std::nullopt, false}, {'R', 0, std::nullopt, false},
        {'E', 'E', 1200ms, false}, {'E', 'E', 800ms, true},
    };
    const auto summaries = summarize(answers);
    ASSERT_EQ(summaries.size(), 4u);
    EXPECT_EQ(summaries[0].character, 'R');
    EXPECT_FALSE(summaries[0].medianReaction);
    EXPECT_EQ(summaries[1].character, 'E');
    EXPECT_EQ(summaries[1].medianReaction, 1000ms);
    EXPECT_EQ(summaries[2].character, 'K');
    EXPECT_EQ(summaries[2].medianReaction, 600ms);
    EXPECT_DOUBLE_EQ(summaries[2].inTimePercent(), 200.0 / 3.0);
    EXPECT_EQ(summaries[3].character, 'M');
    EXPECT_EQ(summaries[3].answers, 2);
    EXPECT_EQ(summaries[3].inTime, 1);
}

} // namespace
