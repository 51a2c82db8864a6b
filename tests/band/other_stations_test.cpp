// The band's other stations call with callsigns of the program's one generator, and the same
// seed makes the same band.
#include "band/other_stations.h"
#include "callsigns/callsign_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tonewick::band::OtherStations;
using tonewick::band::RandomSource;

constexpr std::uint64_t kStream = 4;

// A call of the generator: one of its prefixes, a digit, one to three letters, no ending.
bool isGeneratedCall(const std::string& word) {
    const auto prefixes = tonewick::callsigns::commonPrefixes();
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const auto& prefix) {
        const std::string_view call(word);
        if (!call.starts_with(prefix.prefix) || call.size() < prefix.prefix.size() + 2) {
            return false;
        }
        const std::string_view rest = call.substr(prefix.prefix.size());
        return rest[0] >= '0' && rest[0] <= '9' && rest.size() <= 4 &&
               std::all_of(rest.begin() + 1, rest.end(),
                           [](char c) { return c >= 'A' && c <= 'Z'; });
    });
}

TEST(OtherStations, CallWithCallsignsOfTheOneGenerator) {
    RandomSource random(77, kStream);
    int calls = 0;
    for (const std::string& text : OtherStations::drawTexts(random)) {
        if (text == "QRL?") {
            continue;
        }
        std::istringstream words(text);
        std::vector<std::string> call;
        for (std::string word; words >> word;) {
            if (word != "CQ" && word != "DE" && word != "K" && word != "TEST") {
                call.push_back(word);
            }
        }
        ASSERT_FALSE(call.empty()) << text;
        EXPECT_TRUE(std::all_of(call.begin(), call.end(), isGeneratedCall)) << text;
        ++calls;
    }
    EXPECT_GT(calls, 0);
}

TEST(OtherStations, TheSameSeedMakesTheSameBand) {
    RandomSource first(5, kStream);
    RandomSource again(5, kStream);
    RandomSource other(6, kStream);
    const auto texts = OtherStations::drawTexts(first);
    EXPECT_EQ(OtherStations::drawTexts(again), texts);
    EXPECT_NE(OtherStations::drawTexts(other), texts);
}

} // namespace
