#include "course/random_sequence.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace std::chrono;
using tonewick::drills::CharacterClass;
using tonewick::drills::clockSeed;
using tonewick::drills::kAll;
using tonewick::drills::kLetters;
using tonewick::drills::kNumbers;
using tonewick::drills::kSimbols;
using tonewick::drills::randomPool;
using tonewick::drills::RandomSequence;

system_clock::time_point utc(int hour, int minute, int second, int millisecond) {
    const sys_days day = year{2024} / March / 1;
    return day + hours{hour} + minutes{minute} + seconds{second} + milliseconds{millisecond};
}

TEST(ClockSeed, IsTheMillisecondOfTheUtcDay) {
    EXPECT_EQ(clockSeed(utc(0, 0, 0, 0)), 0u);
    EXPECT_EQ(clockSeed(utc(12, 0, 0, 0)), 43'200'000u);
    // ((23 × 60 + 59) × 60 + 59) × 1000 + 999
    EXPECT_EQ(clockSeed(utc(23, 59, 59, 999)), 86'399'999u);
    // ((1 × 60 + 2) × 60 + 3) × 1000 + 4
    EXPECT_EQ(clockSeed(utc(1, 2, 3, 4)), 3'723'004u);
    EXPECT_EQ(clockSeed(utc(1, 2, 3, 4) + microseconds{999}), 3'723'004u);
}

TEST(Draw, FollowsTheLinearCongruentialStep) {
    RandomSequence generator(0);
    // 0 × 134775813 + 1 = 1; 1 × 26 = 26; 26 >> 32 = 0
    EXPECT_EQ(generator.draw(26), 0u);
    EXPECT_EQ(generator.seed(), 1u);
    // 1 × 134775813 + 1 = 134775814; 134775814 × 26 = 3504171164 < 2^32, so 0
    EXPECT_EQ(generator.draw(26), 0u);
    EXPECT_EQ(generator.seed(), 134'775'814u);
    // 134775814 × 134775813 + 1 = 18164519904586783 ≡ 3698175007 (mod 2^32);
    // 3698175007 × 26 = 96152550182; >> 32 = 22
    EXPECT_EQ(generator.draw(26), 22u);
    EXPECT_EQ(generator.seed(), 3'698'175'007u);
}

TEST(Draw, WrapsTheSeedAsUnsigned32Bits) {
    RandomSequence generator(4'294'967'295u);
    // 4294967295 × 134775813 + 1 = 578857708992035836 ≡ 4160191484 (mod 2^32);
    // 4160191484 × 42 = 174728042328; >> 32 = 40, the "?" of the pool
    EXPECT_EQ(generator.draw(42), 40u);
    EXPECT_EQ(generator.seed(), 4'160'191'484u);
}

struct PinnedCase {
    const char* name;
    std::uint32_t seed;
    CharacterClass characterClass;
    int length;
    std::string sequence;
};

void PrintTo(const PinnedCase& pinned, std::ostream* out) {
    *out << pinned.name;
}

class PinnedSequence : public testing::TestWithParam<PinnedCase> {};

TEST_P(PinnedSequence, IsReproducedFromItsSeed) {
    RandomSequence generator(GetParam().seed);
    generator.selectClass(GetParam().characterClass);
    EXPECT_EQ(generator.generate(GetParam().length), GetParam().sequence);
}

// Worked by hand from the step above:
// Numbers from 12345678: 12345678 × 134775813 + 1 ≡ 2689212039; × 10 >> 32 = 6 → "6";
//   2689212039 × 134775813 + 1 ≡ 2238198948; × 10 >> 32 = 5 → "5";
//   2238198948 × 134775813 + 1 ≡ 458069813; × 10 >> 32 = 1 → "1".
// Simbols from 43200000 (noon): 43200000 × 134775813 + 1 ≡ 1620567553; × 6 >> 32 = 2 → ":";
//   1620567553 × 134775813 + 1 ≡ 1838678534; × 6 >> 32 = 2 → ":";
//   1838678534 × 134775813 + 1 ≡ 3308462623; × 6 >> 32 = 4 → "?".
INSTANTIATE_TEST_SUITE_P(
    KnownSeeds, PinnedSequence,
    testing::Values(PinnedCase{"LettersFromZero", 0, kLetters, 5, "aawfh"},
                    PinnedCase{"NumbersFrom12345678", 12'345'678, kNumbers, 7, "6519332"},
                    PinnedCase{"SimbolsFromNoon", 43'200'000, kSimbols, 5, "::?;:"},
                    PinnedCase{"AllFromTheTopSeed", 4'294'967'295u, kAll, 3, "?iv"},
                    PinnedCase{"LettersFromLastMillisecond", 86'399'999, kLetters, 5, "szigd"},
                    PinnedCase{"NothingForZeroLength", 7, kAll, 0, ""}),
    [](const testing::TestParamInfo<PinnedCase>& info) { return info.param.name; });

TEST(Classes, AreSlicesOfThePool) {
    EXPECT_EQ(randomPool.size(), 42u);
    EXPECT_EQ(randomPool.substr(kLetters.poolStart, kLetters.poolCount),
              "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(randomPool.substr(kNumbers.poolStart, kNumbers.poolCount), "0123456789");
    EXPECT_EQ(randomPool.substr(kSimbols.poolStart, kSimbols.poolCount), ",;:.?/");
    EXPECT_EQ(randomPool.substr(kAll.poolStart, kAll.poolCount), randomPool);
}

class EveryClass : public testing::TestWithParam<CharacterClass> {};

TEST_P(EveryClass, DrawsEachOfItsCharactersAndNoOther) {
    const CharacterClass characterClass = GetParam();
    const std::string_view members =
        randomPool.substr(characterClass.poolStart, characterClass.poolCount);
    RandomSequence generator(clockSeed(utc(9, 30, 0, 0)));
    generator.selectClass(characterClass);
    std::set<char> drawn;
    for (char character : generator.generate(2000)) {
        ASSERT_NE(members.find(character), std::string_view::npos) << character;
        drawn.insert(character);
    }
    EXPECT_EQ(drawn, std::set<char>(members.begin(), members.end()));
}

std::string className(const testing::TestParamInfo<CharacterClass>& info) {
    if (info.param == kLetters) {
        return "Letters";
    }
    if (info.param == kNumbers) {
        return "Numbers";
    }
    return info.param == kSimbols ? "Simbols" : "All";
}

INSTANTIATE_TEST_SUITE_P(Pool, EveryClass, testing::Values(kLetters, kNumbers, kSimbols, kAll),
                         className);

TEST(Reseed, TwoReseedsWithinOneMillisecondGiveTheSameSequence) {
    auto now = utc(17, 45, 12, 321);
    RandomSequence generator;
    generator.setClock([&now] { return now; });
    generator.reseedFromClock();
    EXPECT_EQ(generator.seed(), 63'912'321u);
    const std::string first = generator.generate(7);
    now += microseconds{400};
    generator.reseedFromClock();
    EXPECT_EQ(generator.generate(7), first);
    now += milliseconds{1};
    generator.reseedFromClock();
    EXPECT_NE(generator.generate(7), first);
}

} // namespace
