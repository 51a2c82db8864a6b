#include "sending/keyed_text.h"
#include "sending/morse_decoder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tonewick::sending;
using std::chrono::milliseconds;

// Decodes as the window does: polled every 10 ms between the edges, so that characters and
// word spaces come out of the gaps, then finished.
std::string decode(const KeyEdges& edges, double wpm) {
    MorseDecoder decoder(wpm);
    std::string text;
    Time now = edges.empty() ? Time{} : edges.front().time;
    for (const KeyEdge& edge : edges) {
        for (; now < edge.time; now += milliseconds(10)) {
            text += decoder.poll(now);
        }
        decoder.add(edge);
    }
    text += decoder.finish();
    EXPECT_EQ(text, decoder.text());
    return text;
}

const std::string kText = "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG 0123456789 CQ DE W1AW K "
                          "PARIS HE IS TEN ME AT 73 ?/=., TNX FER QSO";

TEST(MorseDecoder, ReadsATextKeyedExactly) {
    for (const double wpm : {5.0, 15.0, 25.0, 40.0}) {
        EXPECT_EQ(decode(keyText(kText, {.wpm = wpm}), wpm), kText) << wpm << " WPM";
    }
}

// Every fist the decoder has to follow: each speed with errors, ratios and weights at the
// ends of their ranges, and the speed rising by half across the text.
TEST(MorseDecoder, FollowsUnevenFistsAndARisingSpeed) {
    std::uint32_t seed = 1;
    for (const double wpm : {5.0, 15.0, 25.0, 40.0}) {
        for (const double ratio : {2.5, 3.0, 3.5}) {
            for (const double weight : {0.4, 0.5, 0.6}) {
                const FistShape shape{.wpm = wpm,
                                      .endWpm = 1.5 * wpm,
                                      .dahRatio = ratio,
                                      .weight = weight,
                                      .timingError = 0.15,
                                      .seed = ++seed};
                EXPECT_EQ(decode(keyText(kText, shape), wpm), kText)
                    << wpm << " WPM, ratio " << ratio << ", weight " << weight;
            }
        }
    }
}

TEST(MorseDecoder, FollowsASenderAtHalfAndTwiceTheSetSpeedAfterAWord) {
    const std::string text = "PARIS " + kText;
    for (const double sent : {10.0, 40.0}) {
        const std::string read = decode(keyText(text, {.wpm = sent, .timingError = 0.1}), 20.0);
        ASSERT_GE(read.size(), kText.size());
        EXPECT_EQ(read.substr(read.size() - kText.size()), kText) << sent << " WPM sent";
    }
}

// What upsets the averages in the middle of a try, then normal sending a second later.
KeyEdges upsetThenParis(const KeyEdges& upset) {
    const Time resume = upset.back().time + std::chrono::seconds(1);
    KeyEdges edges = upset;
    const KeyEdges paris = keyText("PARIS PARIS", {.wpm = 20, .timingError = 0.1}, resume);
    edges.insert(edges.end(), paris.begin(), paris.end());
    return edges;
}

KeyEdges burst(int marks, milliseconds length) {
    KeyEdges edges;
    for (int i = 0; i < marks; ++i) {
        const Time down = 2 * i * length;
        edges.push_back({true, down});
        edges.push_back({false, down + length});
    }
    return edges;
}

// A key held to the keyer's limit is no element, and a burst of marks much quicker than the
// sender is no speed to follow: the sending after either reads right from its first word.
TEST(MorseDecoder, RecoversAfterAKeyHeldTenSecondsOrABurstOfShortMarks) {
    const struct {
        const char* upset;
        KeyEdges edges;
    } cases[] = {
        {"a key held 10 s", {{true, Time{}}, {false, std::chrono::seconds(10)}}},
        {"20 ms marks", burst(30, milliseconds(20))},
        {"12 ms marks", burst(60, milliseconds(12))},
        {"a key held 10 s between words",
         [] {
             KeyEdges edges = keyText("PARIS ", {.wpm = 20});
             const Time at = edges.back().time + milliseconds(500);
             edges.push_back({true, at});
             edges.push_back({false, at + std::chrono::seconds(10)});
             return edges;
         }()},
    };
    for (const auto& upset : cases) {
        const std::string read = decode(upsetThenParis(upset.edges), 20.0);
        ASSERT_GE(read.size(), 12U) << upset.upset;
        EXPECT_EQ(read.substr(read.size() - 12), " PARIS PARIS") << upset.upset << ": " << read;
    }
}

TEST(MorseDecoder, AnUnknownPatternShowsAsAStar) {
    EXPECT_EQ(characterOf("........"), '*');
    EXPECT_EQ(characterOf(".-"), 'A');
    EXPECT_EQ(characterOf("-..-."), '/');
    EXPECT_EQ(decode(keyText("E", {.wpm = 20}), 20.0), "E");
}

TEST(MorseDecoder, ABounceShorterThanTheDebounceIsLeftOut) {
    KeyEdges edges = keyText("TT", {.wpm = 20});
    // A 3 ms contact bounce in the middle of the character gap.
    const Time middle = (edges[1].time + edges[2].time) / 2;
    edges.insert(edges.begin() + 2, {{true, middle}, {false, middle + milliseconds(3)}});
    EXPECT_EQ(decode(edges, 20.0), "TT");
}

TEST(MorseDecoder, ACharacterAppearsOnceItsGapHasPassed) {
    const KeyEdges edges = keyText("ET", {.wpm = 12}); // a unit of 100 ms
    MorseDecoder decoder(12.0);
    decoder.add(edges[0]);
    decoder.add(edges[1]);
    EXPECT_EQ(decoder.poll(edges[1].time + milliseconds(150)), "");
    EXPECT_EQ(decoder.poll(edges[1].time + milliseconds(250)), "E");
    EXPECT_EQ(decoder.poll(edges[1].time + milliseconds(800)), " ");
    EXPECT_EQ(decoder.poll(edges[1].time + milliseconds(900)), "");
}

} // namespace
