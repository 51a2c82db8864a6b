#include "sending/keyed_timeline.h"

#include "sending/keyed_text.h"

#include <gtest/gtest.h>

namespace {

using namespace tonewick::sending;

MorseDecoder decoded(const KeyEdges& edges, double wpm) {
    MorseDecoder decoder(wpm);
    for (const KeyEdge& edge : edges) {
        decoder.add(edge);
    }
    decoder.finish();
    return decoder;
}

// An ideal fist draws two equal lines; the characters sit at their first marks.
TEST(KeyedTimeline, AnIdealFistKeysItsIdealLine) {
    const MorseDecoder decoder = decoded(keyText("PARIS TEN", {.wpm = 20}), 20.0);
    const KeyedTimeline timeline = keyedTimeline(decoder, measureFist(decoder));
    ASSERT_EQ(timeline.keyed.size(), timeline.ideal.size());
    for (std::size_t i = 0; i < timeline.keyed.size(); ++i) {
        const TimelineBar& keyed = timeline.keyed[i];
        const TimelineBar& ideal = timeline.ideal[i];
        EXPECT_EQ(keyed.mark, ideal.mark) << i;
        EXPECT_NEAR(keyed.start, ideal.start, 1e-6) << i;
        EXPECT_NEAR(keyed.length, ideal.length, 1e-6) << i;
        EXPECT_FALSE(keyed.uneven) << i;
    }
    EXPECT_NEAR(timeline.unit, 0.06, 1e-9);
    ASSERT_EQ(timeline.characters.size(), 8U);
    EXPECT_EQ(timeline.characters[0].character, 'P');
    EXPECT_EQ(timeline.characters[5].character, 'T');
    EXPECT_DOUBLE_EQ(timeline.characters[0].start, 0.0);
}

// Only what strays is marked: one dah keyed half again as long (what follows it keyed as
// late); the ideal line beneath keeps the dah at three units.
TEST(KeyedTimeline, MarksTheLeastEvenElementsAndOnlyThem) {
    KeyEdges edges = keyText("MMMMM", {.wpm = 20});
    const std::size_t longDah = 4; // the third M's first dah
    for (std::size_t i = 2 * longDah + 1; i < edges.size(); ++i) {
        edges[i].time += std::chrono::milliseconds(90);
    }
    const MorseDecoder decoder = decoded(edges, 20.0);
    ASSERT_EQ(decoder.text(), "MMMMM");
    const KeyedTimeline timeline = keyedTimeline(decoder, measureFist(decoder));
    std::vector<std::size_t> uneven;
    for (std::size_t i = 0; i < timeline.keyed.size(); ++i) {
        if (timeline.keyed[i].uneven) {
            uneven.push_back(i);
        }
    }
    // Bars alternate mark, space: the long dah is bar 2 x 4.
    EXPECT_EQ(uneven, (std::vector<std::size_t>{8}));
    EXPECT_NEAR(timeline.ideal[8].length, 3 * timeline.unit, 1e-9);
}

TEST(KeyedTimeline, NothingMeasuredDrawsNothing) {
    const MorseDecoder decoder(20.0);
    EXPECT_TRUE(keyedTimeline(decoder, measureFist(decoder)).keyed.empty());
}

} // namespace
