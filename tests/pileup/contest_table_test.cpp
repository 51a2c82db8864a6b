#include "pileup_fixture.h"

#include "callsigns/seeded_draw.h"
#include "l10n/table_words.h"
#include "pileup/caller_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

namespace {

using namespace tonewick::pileup;
using namespace tonewick::pileup::testing;
using tonewick::callsigns::isWve;

constexpr int kCallers = 1500;

std::string kinds(const Contest& contest) {
    std::string text;
    for (const ExchangeField& field : contest.exchange) {
        text += (text.empty() ? "" : " ") + std::string(fieldKindName(field.kind)) +
                (field.checked ? "" : "*");
    }
    return text;
}

std::vector<CallerIdentity> drawCallers(const std::string& contest, const std::string& myCall,
                                        ContestStage stage = ContestStage::Middle) {
    MyStation me{myCall, {}};
    GeneratedCallers source(ExchangeDraw(shippedContest(contest), shippedData(), me, stage), 99);
    std::vector<CallerIdentity> callers;
    for (int i = 0; i < kCallers; ++i) {
        callers.push_back(*source.next());
    }
    return callers;
}

tonewick::callsigns::CallLocation where(const std::string& call) {
    return *shippedData()->prefixes.locate(call);
}

// The rows left out, as the learner reads them.
std::vector<std::string> said(const std::vector<tonewick::callsigns::RowProblem>& problems) {
    std::vector<std::string> texts;
    for (const auto& problem : problems) {
        texts.push_back(tonewick::l10n::rowProblemText(problem).toStdString());
    }
    return texts;
}

bool isAreaState(const std::string& call, const std::string& state) {
    const auto states = where(call).states;
    return std::ranges::find(states, state) != states.end();
}

TEST(ShippedContests, LoadWithoutAProblem) {
    for (const auto& problem : shippedData()->problems) {
        ADD_FAILURE() << tonewick::l10n::rowProblemText(problem).toStdString();
    }
    EXPECT_TRUE(shippedData()->usable());
}

// Each contest's exchange as its rules publish it; RST is not checked by log checkers.
TEST(ShippedContests, ExchangesAreThoseOfTheRules) {
    const struct {
        const char* id;
        const char* cabrillo;
        const char* exchange;
        bool oneCaller;
    } cases[] = {
        {"wpx", "CQ-WPX-CW", "rst* serial", false},
        {"cqww", "CQ-WW-CW", "rst* cq-zone", false},
        {"arrldx", "ARRL-DX-CW", "rst* state-or-power", false},
        {"cwt", "CWOPS-CWT", "name member-or-location", false},
        {"sst", "K1USN-SST", "name location", false},
        {"fieldday", "ARRL-FD", "fd-class section", false},
        {"single", "NONE", "", true},
    };
    EXPECT_EQ(shippedData()->contests.contests.size(), std::size(cases));
    for (const auto& c : cases) {
        const Contest* contest = shippedData()->contests.find(c.id);
        ASSERT_NE(contest, nullptr) << c.id;
        EXPECT_EQ(contest->cabrillo, c.cabrillo) << c.id;
        EXPECT_EQ(kinds(*contest), c.exchange) << c.id;
        EXPECT_EQ(contest->oneCaller, c.oneCaller) << c.id;
    }
    EXPECT_EQ(shippedData()->contests.find("iaru"), nullptr);
}

TEST(ContestRules, WpxSerialsComeFromTheStageOfTheContest) {
    const Contest& wpx = shippedContest("wpx");
    for (const ContestStage stage :
         {ContestStage::Start, ContestStage::Middle, ContestStage::End}) {
        const NumberRange range = wpx.serials[static_cast<std::size_t>(stage)];
        int lowest = range.high;
        int highest = range.low;
        for (const CallerIdentity& caller : drawCallers("wpx", "W1TW", stage)) {
            EXPECT_EQ(caller.exchange[0], "599");
            const int serial = std::stoi(caller.exchange[1]);
            EXPECT_TRUE(serial >= range.low && serial <= range.high) << serial;
            lowest = std::min(lowest, serial);
            highest = std::max(highest, serial);
        }
        // The whole range is used, not a corner of it.
        EXPECT_LT(lowest, range.low + (range.high - range.low) / 10);
        EXPECT_GT(highest, range.high - (range.high - range.low) / 10);
    }
    EXPECT_LT(wpx.serials[0].high, wpx.serials[1].low);
    EXPECT_LT(wpx.serials[1].high, wpx.serials[2].low);
}

TEST(ContestRules, CqWwZoneIsTheZoneOfTheCallsPrefix) {
    for (const CallerIdentity& caller : drawCallers("cqww", "DL1ABC")) {
        const auto location = where(caller.call);
        const int zone = std::stoi(caller.exchange[1]);
        if (location.states.empty()) {
            EXPECT_EQ(zone, location.cqZone) << caller.call;
            continue;
        }
        // A W/VE caller sends the zone of its state.
        const bool stateZone = std::ranges::any_of(location.states, [&](const std::string& s) {
            return shippedData()->prefixes.state(s)->cqZone == zone;
        });
        EXPECT_TRUE(stateZone) << caller.call << " " << zone;
    }
}

TEST(ContestRules, ArrlDxIsWveAgainstTheWorld) {
    std::set<std::string> powers;
    for (const CallerIdentity& caller : drawCallers("arrldx", "W1TW")) {
        EXPECT_FALSE(isWve(where(caller.call))) << caller.call;
        powers.insert(caller.exchange[1]);
        const auto& allowed = shippedContest("arrldx").powers;
        EXPECT_NE(std::ranges::find(allowed, caller.exchange[1]), allowed.end())
            << caller.exchange[1];
    }
    EXPECT_TRUE(powers.contains("100") && powers.contains("KW"));
    for (const CallerIdentity& caller : drawCallers("arrldx", "DL1ABC")) {
        EXPECT_TRUE(isWve(where(caller.call))) << caller.call;
        EXPECT_TRUE(isAreaState(caller.call, caller.exchange[1]))
            << caller.call << " " << caller.exchange[1];
    }
    // Alaska and Hawaii are countries of their own in this contest: DX to a W, W to DX.
    const ExchangeDraw fromDl(shippedContest("arrldx"), shippedData(), {"DL1ABC", {}},
                              ContestStage::Middle);
    EXPECT_FALSE(fromDl.mayCall("KH6LC"));
    EXPECT_TRUE(fromDl.mayCall("VE3EJ"));
}

TEST(ContestRules, CwtMembersSendTheirNumberTheRestWhereTheyAre) {
    const Contest& cwt = shippedContest("cwt");
    int members = 0;
    for (const CallerIdentity& caller : drawCallers("cwt", "W1TW")) {
        EXPECT_TRUE(std::regex_match(caller.exchange[0], std::regex("[A-Z]+")))
            << caller.exchange[0];
        const std::string& second = caller.exchange[1];
        if (std::regex_match(second, std::regex("[0-9]+"))) {
            ++members;
            const int number = std::stoi(second);
            EXPECT_TRUE(number >= cwt.memberNumbers.low && number <= cwt.memberNumbers.high);
        } else if (isWve(where(caller.call))) {
            EXPECT_TRUE(isAreaState(caller.call, second)) << caller.call << " " << second;
        } else if (where(caller.call).states.empty()) {
            EXPECT_EQ(second, where(caller.call).country.id) << caller.call;
        }
    }
    EXPECT_NEAR(static_cast<double>(members) / kCallers, cwt.memberShare, 0.05);
}

TEST(ContestRules, SstIsNameAndStateAtFarnsworthSpacing) {
    for (const CallerIdentity& caller : drawCallers("sst", "W1TW")) {
        if (isWve(where(caller.call))) {
            EXPECT_TRUE(isAreaState(caller.call, caller.exchange[1])) << caller.call;
        }
    }
    const Contest& sst = shippedContest("sst");
    std::mt19937_64 engine(5);
    for (const double learner : {12.0, 18.0, 30.0}) {
        VoiceSpread spread{learner,          0.12, sst.pitchSpreadHz, false, false, sst.speedCapWpm,
                           sst.farnsworthWpm};
        for (int i = 0; i < 300; ++i) {
            const SendingSpeed speed = drawVoice(spread, engine).speed;
            EXPECT_LE(speed.effectiveWpm, 20.0 + 1e-9);
            EXPECT_GE(speed.characterWpm, 18.0);
            EXPECT_LE(speed.effectiveWpm, speed.characterWpm);
        }
    }
}

TEST(ContestRules, FieldDayIsClassAndSection) {
    std::map<char, int> categories;
    for (const CallerIdentity& caller : drawCallers("fieldday", "W1TW")) {
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(caller.exchange[0], parts, std::regex("([0-9]{1,2})([A-F])")))
            << caller.exchange[0];
        ++categories[parts[2].str()[0]];
        const auto location = where(caller.call);
        ASSERT_FALSE(location.states.empty()) << caller.call;
        const bool ofItsArea = std::ranges::any_of(location.states, [&](const std::string& s) {
            const auto& sections = shippedData()->prefixes.state(s)->sections;
            return std::ranges::find(sections, caller.exchange[1]) != sections.end();
        });
        EXPECT_TRUE(ofItsArea) << caller.call << " " << caller.exchange[1];
    }
    EXPECT_GT(categories['A'], categories['D']);
    EXPECT_GT(categories['D'], categories['C']);
}

TEST(ContestRules, SingleCallsHaveNoExchangeAndANarrowSpread) {
    const Contest& single = shippedContest("single");
    EXPECT_TRUE(single.exchange.empty());
    EXPECT_DOUBLE_EQ(single.pitchSpreadHz, 50.0);
    EXPECT_DOUBLE_EQ(shippedContest("wpx").pitchSpreadHz, 300.0);
}

TEST(ContestsFile, SaysWhatItLeftOutAndKeepsTheRest) {
    const ContestTable table = parseContests("title = floating\n"
                                             "[good]\n"
                                             "title = Good\n"
                                             "exchange = rst serial\n"
                                             "cq = CQ {my}\n"
                                             "tu = TU\n"
                                             "points = 1\n"
                                             "[bad]\n"
                                             "title = Bad\n"
                                             "cq = CQ\n"
                                             "tu = TU\n"
                                             "exchange = rst zone\n"
                                             "colour = blue\n"
                                             "points = 1 2\n"
                                             "[good]\n"
                                             "title = Again\n"
                                             "cq = CQ\n"
                                             "tu = TU\n"
                                             "[dx]\n"
                                             "title = DX\n"
                                             "exchange = rst state-or-power\n"
                                             "cq = CQ\n"
                                             "tu = TU\n");
    const std::vector<std::string> expected = {
        "line 1: neither [id] nor \"key = value\" inside a contest",
        "line 12: 'rst zone' is not a value exchange takes",
        "line 13: unknown key 'colour'",
        "line 14: '1 2' is not a value points takes",
        "line 15: a contest needs an id of its own",
        "line 19: the contest dx needs powers",
    };
    EXPECT_EQ(said(table.problems), expected);
    ASSERT_EQ(table.contests.size(), 2U);
    EXPECT_EQ(table.contests[0].id, "good");
    EXPECT_EQ(table.contests[1].id, "bad");
}

TEST(PileUpData, MissingFilesAreSaidNotThrown) {
    const PileUpData data = loadPileUpData({"/nonexistent-folder"});
    EXPECT_FALSE(data.usable());
    const std::vector<std::string> expected = {
        "prefixes.txt was not found with the program's data.",
        "contests.txt was not found with the program's data.",
        "names.txt was not found with the program's data.",
    };
    EXPECT_EQ(said(data.problems), expected);
}

} // namespace
