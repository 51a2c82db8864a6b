#include "callsigns/callsign_generator.h"
#include "course/callsign_list.h"
#include "course/sprint_attempt.h"
#include "l10n/list_words.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

using namespace tonewick::course;
using tonewick::callsigns::CallsignGenerator;
using tonewick::callsigns::commonPrefixes;
using tonewick::callsigns::PrefixWeight;

const std::regex kGeneratedPattern("([A-Z]{1,2})([0-9])([A-Z]{1,3})(/P|/M|/QRP)?");

bool isListedPrefix(const std::string& prefix) {
    for (const PrefixWeight& weight : commonPrefixes()) {
        if (weight.prefix == prefix) {
            return true;
        }
    }
    return false;
}

TEST(CallsignGenerator, CallsFollowThePatternAndNeverRepeatInAnAttempt) {
    CallsignGenerator generator(2026);
    std::map<std::string, int> endings;
    for (int attempt = 0; attempt < 200; ++attempt) {
        std::set<std::string> seen;
        for (const std::string& call : generator.attempt(kSprintItems)) {
            std::smatch parts;
            ASSERT_TRUE(std::regex_match(call, parts, kGeneratedPattern)) << call;
            EXPECT_TRUE(isListedPrefix(parts[1])) << call;
            EXPECT_TRUE(isCallsign(call)) << call;
            EXPECT_TRUE(seen.insert(call).second) << call << " twice in attempt " << attempt;
            ++endings[parts[4]];
        }
    }
    for (const char* ending : {"", "/P", "/M", "/QRP"}) {
        EXPECT_GT(endings[ending], 0) << "no call ending in '" << ending << "'";
    }
    EXPECT_LT(endings["/P"] + endings["/M"] + endings["/QRP"], endings[""] / 5);
}

TEST(CallsignGenerator, SameSeedSameCalls) {
    CallsignGenerator a(11);
    CallsignGenerator b(11);
    EXPECT_EQ(a.attempt(kSprintItems), b.attempt(kSprintItems));
}

// Over many draws with a fixed seed each prefix comes in its weight's share, within a few
// percent of that share.
TEST(CallsignGenerator, PrefixesComeInTheirWeights) {
    CallsignGenerator generator(424242);
    constexpr int kDraws = 400'000;
    std::map<std::string, int> counts;
    for (int i = 0; i < kDraws; ++i) {
        if (i % kSprintItems == 0) {
            generator.startAttempt();
        }
        const std::string call = generator.next();
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(call, parts, kGeneratedPattern)) << call;
        ++counts[parts[1]];
    }
    double total = 0.0;
    for (const PrefixWeight& prefix : commonPrefixes()) {
        total += prefix.weight;
    }
    for (const PrefixWeight& prefix : commonPrefixes()) {
        const double expected = prefix.weight / total;
        const double share = static_cast<double>(counts[std::string(prefix.prefix)]) / kDraws;
        EXPECT_NEAR(share, expected, expected * 0.05) << prefix.prefix;
    }
}

TEST(CallsignList, KeepsOnlyValidCallsFromAMessyFile) {
    const std::string file = "# contest check file\r\n"
                             "DL1ABC\r\n"
                             "\r\n"
                             "  w1aw   # the league's station\n"
                             "k1a/p\n"
                             "   \n"
                             "HELLO\n"
                             "12345\n"
                             "VE3/\n"
                             "/G4XYZ\n"
                             "OH2//P\n"
                             "DL1ABC\n"
                             "EA8\xe9Z\n"
                             "ABCDEFGHIJ123\n"
                             "ja1xyz\r"
                             "9A1A";
    const CallsignList list = parseCallsignList(file);
    EXPECT_EQ(list.calls, (std::vector<std::string>{"DL1ABC", "W1AW", "K1A/P", "JA1XYZ", "9A1A"}));
    EXPECT_EQ(list.skippedLines, 7);
    EXPECT_FALSE(emptyListReport(list));
}

TEST(CallsignList, SaysWhyNothingIsLeft) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "The list file holds no callsigns: it is empty, or holds only comments."},
        {"# only a comment\n\n",
         "The list file holds no callsigns: it is empty, or holds only comments."},
        {"hello\n", "The list file holds no callsigns: its one line is not a callsign (letters, "
                    "digits and strokes, with a letter and a digit)."},
        {"hello\n1234\n", "The list file holds no callsigns: none of its 2 lines is a callsign "
                          "(letters, digits and strokes, with a letter and a digit)."},
    };
    for (const auto& c : cases) {
        const auto report = emptyListReport(parseCallsignList(c.text));
        ASSERT_TRUE(report) << c.text;
        EXPECT_EQ(tonewick::l10n::listReportText(*report).toStdString(), c.message) << c.text;
    }
}

} // namespace
