#include "course/group_generator.h"

#include "course/koch_course.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace tonewick::course;

std::map<char, int> countCharacters(GroupGenerator& generator, int draws) {
    std::map<char, int> counts;
    for (int i = 0; i < draws; ++i) {
        ++counts[generator.nextCharacter()];
    }
    return counts;
}

double othersMean(const std::map<char, int>& counts, char except) {
    double sum = 0;
    int others = 0;
    for (const auto& [character, count] : counts) {
        if (character != except) {
            sum += count;
            ++others;
        }
    }
    return sum / others;
}

TEST(GroupGenerator, GroupsHoldTheLessonsCharactersAtTheChosenLengths) {
    const struct {
        GroupLength length;
        std::set<std::size_t> lengths;
    } choices[] = {
        {GroupLength::fixed(1), {1}},
        {GroupLength::fixed(5), {5}},
        {GroupLength::fixed(7), {7}},
        {kMixedGroupLength, {2, 3, 4, 5, 6, 7}},
    };
    for (const int lesson : {1, 9, 40}) {
        const std::string characters = lessonCharacters(lesson);
        for (const auto& choice : choices) {
            SCOPED_TRACE(testing::Message()
                         << "lesson " << lesson << ", lengths " << choice.length.shortest << "-"
                         << choice.length.longest);
            GroupGenerator generator(characters, defaultWeights(characters), 1234);
            std::set<std::size_t> lengths;
            std::set<char> drawn;
            for (int i = 0; i < 600; ++i) {
                const std::string group = generator.nextGroup(choice.length);
                lengths.insert(group.size());
                drawn.insert(group.begin(), group.end());
            }
            EXPECT_EQ(lengths, choice.lengths);
            EXPECT_EQ(drawn, std::set<char>(characters.begin(), characters.end()));
        }
    }
}

TEST(GroupGenerator, TheSameSeedDrawsTheSameGroups) {
    const std::string characters = lessonCharacters(12);
    GroupGenerator first(characters, {}, 77);
    GroupGenerator again(characters, {}, 77);
    GroupGenerator other(characters, {}, 78);
    std::vector<std::string> firstGroups, againGroups, otherGroups;
    for (int i = 0; i < 20; ++i) {
        firstGroups.push_back(first.nextGroup(kMixedGroupLength));
        againGroups.push_back(again.nextGroup(kMixedGroupLength));
        otherGroups.push_back(other.nextGroup(kMixedGroupLength));
    }
    EXPECT_EQ(firstGroups, againGroups);
    EXPECT_NE(firstGroups, otherGroups);
}

// The new character of a lesson comes up about twice as often as each of the others; in
// lesson 1 both characters are new and come up equally.
TEST(GroupGenerator, NewCharacterComesUpTwiceAsOften) {
    for (const int lesson : {2, 10, 40}) {
        SCOPED_TRACE(lesson);
        const std::string characters = lessonCharacters(lesson);
        GroupGenerator generator(characters, defaultWeights(characters), 2024);
        const int draws = 5000 * (lesson + 2);
        const auto counts = countCharacters(generator, draws);
        const char newOne = newCharacter(lesson);
        EXPECT_NEAR(counts.at(newOne) / othersMean(counts, newOne), 2.0, 0.15);
    }
    GroupGenerator lessonOne("KM", defaultWeights("KM"), 2024);
    const auto counts = countCharacters(lessonOne, 20000);
    EXPECT_NEAR(static_cast<double>(counts.at('K')) / counts.at('M'), 1.0, 0.06);
}

TEST(GroupGenerator, CallersWeights) {
    // A character missing from the map weighs 1; one that weighs nothing is never drawn.
    GroupGenerator weighted("KMU", {{'K', 3.0}, {'U', 0.0}}, 5);
    const auto counts = countCharacters(weighted, 40000);
    EXPECT_EQ(counts.count('U'), 0u);
    EXPECT_NEAR(static_cast<double>(counts.at('K')) / counts.at('M'), 3.0, 0.2);

    // When nothing weighs anything, every character is as likely as the others.
    GroupGenerator nothing("KM", {{'K', 0.0}, {'M', -1.0}}, 5);
    const auto even = countCharacters(nothing, 20000);
    EXPECT_NEAR(static_cast<double>(even.at('K')) / even.at('M'), 1.0, 0.06);

    // A set the learner typed is drawn evenly by default.
    EXPECT_TRUE(defaultWeights("XYZ").empty());
}

TEST(GroupGenerator, AnEmptySetDrawsNothing) {
    GroupGenerator empty("", {}, 1);
    EXPECT_EQ(empty.nextGroup(GroupLength::fixed(5)), "");
    EXPECT_TRUE(drawRun(empty, GroupLength::fixed(5), 60, scriptPlayingTime(48)).empty());
}

TEST(GroupGenerator, GroupsAreSeparatedByOneWordSpace) {
    EXPECT_EQ(joinGroups({"KMKMK", "MM", "U"}), "KMKMK MM U");
    EXPECT_EQ(joinGroups({"K"}), "K");
    EXPECT_EQ(joinGroups({}), "");
}

// A run lasts about the chosen time at the chosen speed: nearer to it than one group more or
// one group less would be.
TEST(GroupGenerator, RunLastsAboutTheChosenTime) {
    // Slower gaps between groups than the plain script has, as an effective speed gives.
    const PlayingTime spaced = [](std::string_view text) {
        const auto blanks = static_cast<double>(std::count(text.begin(), text.end(), ' '));
        return scriptPlayingTime(20)(text) + 0.8 * blanks;
    };
    const struct {
        const char* name;
        PlayingTime playingTime;
        double seconds;
        GroupLength length;
    } runs[] = {
        {"1 minute at 48 ms", scriptPlayingTime(48), 60, GroupLength::fixed(5)},
        {"2 minutes at 20 ms, mixed", scriptPlayingTime(20), 120, kMixedGroupLength},
        {"5 minutes at 5 ms", scriptPlayingTime(5), 300, GroupLength::fixed(7)},
        {"3 minutes, spaced", spaced, 180, GroupLength::fixed(1)},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        GroupGenerator generator(lessonCharacters(20), {}, 99);
        auto groups = drawRun(generator, run.length, run.seconds, run.playingTime);
        ASSERT_GT(groups.size(), 1u);
        const double seconds = run.playingTime(joinGroups(groups));
        const std::string next = generator.nextGroup(run.length);
        auto longer = groups;
        longer.push_back(next);
        auto shorter = groups;
        shorter.pop_back();
        EXPECT_LE(std::abs(seconds - run.seconds),
                  std::abs(run.playingTime(joinGroups(shorter)) - run.seconds));
        EXPECT_LE(std::abs(seconds - run.seconds),
                  std::abs(run.playingTime(joinGroups(longer)) - run.seconds));
    }
}

TEST(GroupGenerator, AnyRunHasAGroup) {
    GroupGenerator generator("KM", {}, 3);
    EXPECT_EQ(drawRun(generator, GroupLength::fixed(5), 0, scriptPlayingTime(48)).size(), 1u);
}

} // namespace
