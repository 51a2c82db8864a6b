#include "callsigns/callsign_generator.h"
#include "callsigns/prefix_table.h"
#include "l10n/table_words.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace tonewick::callsigns;

std::string dataFile(const std::string& name) {
    std::ifstream file(std::string(TONEWICK_DATA_FOLDER) + "/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ShippedPrefixes : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        table_ = new PrefixTable(PrefixTable::parse(dataFile("prefixes.txt")));
    }
    static void TearDownTestSuite() { delete table_; }
    static const PrefixTable& table() { return *table_; }

private:
    static inline PrefixTable* table_ = nullptr;
};

TEST_F(ShippedPrefixes, LoadsWithoutAProblem) {
    for (const auto& problem : table().problems()) {
        ADD_FAILURE() << tonewick::l10n::rowProblemText(problem).toStdString();
    }
    EXPECT_GT(table().countries().size(), 100U);
}

// Known calls against what the award lists and contest rules say of them.
TEST_F(ShippedPrefixes, KnownCallsAreWhereTheRulesPutThem) {
    const struct {
        const char* call;
        const char* country;
        const char* continent;
        int cq;
        int itu;
        const char* firstState;
    } cases[] = {
        {"W1AW", "K", "NA", 5, 8, "CT"},        {"K5ZD/1", "K", "NA", 5, 8, "CT"},
        {"N6TR", "K", "NA", 3, 6, "CA"},        {"WB9Z", "K", "NA", 4, 8, "IL"},
        {"KA0ABC", "K", "NA", 4, 7, "CO"},      {"AA4V", "K", "NA", 5, 8, "AL"},
        {"KL7RA", "KL7", "NA", 1, 1, "AK"},     {"AL7X", "KL7", "NA", 1, 1, "AK"},
        {"KH6LC", "KH6", "OC", 31, 61, "HI"},   {"K1ABC/KH6", "KH6", "OC", 31, 61, "HI"},
        {"KP4AA", "KP4", "NA", 8, 11, "PR"},    {"VE3EJ", "VE", "NA", 4, 4, "ON"},
        {"VA7ST", "VE", "NA", 3, 2, "BC"},      {"VE2XYZ", "VE", "NA", 2, 4, "QC"},
        {"VO1MP", "VE", "NA", 5, 9, "NL"},      {"VY2ZM", "VE", "NA", 5, 9, "PE"},
        {"DL1ABC", "DL", "EU", 14, 28, ""},     {"DK0XYZ", "DL", "EU", 14, 28, ""},
        {"DL/K1ABC/P", "DL", "EU", 14, 28, ""}, {"G4ABC", "G", "EU", 14, 27, ""},
        {"M0XYZ", "G", "EU", 14, 27, ""},       {"GM3ABC", "GM", "EU", 14, 27, ""},
        {"MM0ABC", "GM", "EU", 14, 27, ""},     {"IK2ABC", "I", "EU", 15, 28, ""},
        {"IS0XYZ", "IS", "EU", 15, 28, ""},     {"EA3ABC", "EA", "EU", 14, 37, ""},
        {"EA8AB", "EA8", "AF", 33, 36, ""},     {"CT3AB", "CT3", "AF", 33, 36, ""},
        {"CU2AB", "CU", "EU", 14, 36, ""},      {"UA3ABC", "UA", "EU", 16, 29, ""},
        {"R3XYZ", "UA", "EU", 16, 29, ""},      {"UA2FF", "UA2", "EU", 15, 29, ""},
        {"RA9AB", "UA9", "AS", 17, 30, ""},     {"RW0AB", "UA9", "AS", 18, 32, ""},
        {"UR5ABC", "UR", "EU", 16, 29, ""},     {"JA1ABC", "JA", "AS", 25, 45, ""},
        {"JH7XYZ", "JA", "AS", 25, 45, ""},     {"VK2ABC", "VK", "OC", 30, 59, ""},
        {"VK6ABC", "VK", "OC", 29, 58, ""},     {"ZL1ABC", "ZL", "OC", 32, 60, ""},
        {"PY2ABC", "PY", "SA", 11, 15, ""},     {"LU1ABC", "LU", "SA", 13, 14, ""},
        {"ZS6ABC", "ZS", "AF", 38, 57, ""},     {"9A1A", "9A", "EU", 15, 28, ""},
        {"4X4AB", "4X", "AS", 20, 39, ""},      {"OH0X", "OH0", "EU", 15, 18, ""},
        {"OX3XR", "OX", "NA", 40, 5, ""},       {"OZ1ABC", "OZ", "EU", 14, 18, ""},
        {"HB0AB", "HB0", "EU", 14, 28, ""},     {"BV2AB", "BV", "AS", 24, 44, ""},
        {"BY1AB", "BY", "AS", 24, 44, ""},
    };
    for (const auto& c : cases) {
        const auto location = table().locate(c.call);
        ASSERT_TRUE(location) << c.call;
        EXPECT_EQ(location->country.id, c.country) << c.call;
        EXPECT_EQ(location->country.continent, c.continent) << c.call;
        EXPECT_EQ(location->cqZone, c.cq) << c.call;
        EXPECT_EQ(location->ituZone, c.itu) << c.call;
        EXPECT_EQ(location->states.empty() ? "" : location->states.front(), c.firstState) << c.call;
    }
}

TEST_F(ShippedPrefixes, WveIsTheMainlandAndCanadaOnly) {
    const struct {
        const char* call;
        bool wve;
    } cases[] = {{"W1AW", true},   {"VE3EJ", true},   {"KL7RA", false}, {"KH6LC", false},
                 {"KP4AA", false}, {"DL1ABC", false}, {"XE1ABC", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(isWve(*table().locate(c.call)), c.wve) << c.call;
    }
}

TEST_F(ShippedPrefixes, UnknownPrefixesAreNotGuessed) {
    for (const char* call : {"", "/", "1ABC", "QQ1ABC", "X"}) {
        EXPECT_FALSE(table().locate(call)) << call;
    }
}

// Every call the generator can make is somewhere, and a W call has a state for the contests
// that ask for one (the generator also makes Canadian calls of areas that have none, such as
// VA8; the pile-up draws again for those).
TEST_F(ShippedPrefixes, EveryGeneratedCallIsLocated) {
    CallsignGenerator generator(77);
    for (int i = 0; i < 20'000; ++i) {
        if (i % 50 == 0) {
            generator.startAttempt();
        }
        const std::string call = generator.next();
        const auto location = table().locate(call);
        ASSERT_TRUE(location) << call;
        if (location->country.id == "K") {
            EXPECT_FALSE(location->states.empty()) << call;
        }
    }
}

TEST_F(ShippedPrefixes, EveryStateHasZonesAndSections) {
    for (const char* code : {"MA", "CA", "TX", "ON", "QC", "AK", "HI", "NT"}) {
        const StateInfo* state = table().state(code);
        ASSERT_NE(state, nullptr) << code;
        EXPECT_FALSE(state->sections.empty()) << code;
    }
    EXPECT_EQ(table().state("MA")->sections, (std::vector<std::string>{"EMA", "WMA"}));
    EXPECT_EQ(table().state("ZZ"), nullptr);
}

TEST(PrefixTable, SaysWhichRowsItLeftOut) {
    const PrefixTable table = PrefixTable::parse("country | K | United States | NA | 5 | 8 | K\n"
                                                 "country | X | Nowhere | XX | 5 | 8 | Q\n"
                                                 "country | Y | Twice | EU | 14 | 28 | K\n"
                                                 "country | Z | Bad | EU | 14 | 28 | AA-B\n"
                                                 "area | K | 1 | 5 | 8 | CT\n"
                                                 "area | Q | 1 | 5 | 8 | CT\n"
                                                 "planet | Mars\n"
                                                 "state | CT | 5 | 8 |\n");
    const std::vector<std::string> expected = {
        "line 2: a continent (NA SA EU AF AS OC) and zones (CQ 1-40, ITU 1-90) needed",
        "line 3: the prefix K belongs to another country already",
        "line 4: 'AA-B' is no prefix or range",
        "line 6: an area row has 6 cells and names a known country",
        "line 7: a row of an unknown kind, 'planet'",
        "line 8: a state needs its zones and at least one section",
        "an area of K names the state CT, which has no row",
    };
    std::vector<std::string> said;
    for (const auto& problem : table.problems()) {
        said.push_back(tonewick::l10n::rowProblemText(problem).toStdString());
    }
    EXPECT_EQ(said, expected);
    EXPECT_EQ(table.locate("K1ABC")->country.name, "United States");
}

} // namespace
