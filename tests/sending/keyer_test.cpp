#include "sending/keyer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using std::chrono::milliseconds;
using tonewick::sending::KeyEdge;
using tonewick::sending::Keyer;
using tonewick::sending::KeyerMode;
using tonewick::sending::KeyInput;
using tonewick::sending::Time;

// At 12 WPM a unit is 100 ms: a dit keys 100 ms and rests 100, a dah keys 300 and rests 100.
constexpr double kWpm = 12.0;

struct PaddleEvent {
    int ms;
    KeyInput input;
    bool pressed;
};

struct Element {
    int startMs;
    char kind; // '.' or '-' for 100 or 300 ms of tone, 'k' for any other length

    bool operator==(const Element&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Element& element) {
    return out << element.kind << "@" << element.startMs;
}

std::vector<Element> elementsOf(const std::vector<KeyEdge>& edges) {
    std::vector<Element> elements;
    for (std::size_t i = 0; i + 1 < edges.size(); i += 2) {
        EXPECT_TRUE(edges[i].down);
        EXPECT_FALSE(edges[i + 1].down);
        const auto length =
            std::chrono::duration_cast<milliseconds>(edges[i + 1].time - edges[i].time);
        const char kind = length == milliseconds(100)   ? '.'
                          : length == milliseconds(300) ? '-'
                                                        : 'k';
        elements.push_back(
            {static_cast<int>(std::chrono::duration_cast<milliseconds>(edges[i].time).count()),
             kind});
    }
    EXPECT_EQ(edges.size() % 2, 0U) << "the tone was left on";
    return elements;
}

// Drives the keyer as its owner does: every event at its time, deadlines run in between,
// then on until everything has ended.
std::vector<KeyEdge> run(KeyerMode mode, const std::vector<PaddleEvent>& events,
                         bool reversed = false) {
    Keyer keyer(mode, kWpm);
    keyer.setReversed(reversed);
    for (const PaddleEvent& event : events) {
        const Time time = milliseconds(event.ms);
        event.pressed ? keyer.press(event.input, time) : keyer.release(event.input, time);
    }
    keyer.advance(milliseconds(events.back().ms + 5000));
    EXPECT_FALSE(keyer.nextDeadline().has_value());
    return keyer.takeEdges();
}

constexpr auto Dit = KeyInput::Dit;
constexpr auto Dah = KeyInput::Dah;

struct PaddleCase {
    const char* name;
    std::vector<PaddleEvent> events;
    std::vector<Element> modeA, modeB, ultimatic;
};

const std::vector<PaddleCase> kPaddleCases = {
    {"squeeze released during the first element",
     {{0, Dit, true}, {20, Dah, true}, {80, Dit, false}, {80, Dah, false}},
     {{0, '.'}},
     {{0, '.'}, {200, '-'}},
     {{0, '.'}, {200, '-'}}},
    {"squeeze released one paddle after the other within the first element",
     {{0, Dit, true}, {20, Dah, true}, {60, Dah, false}, {90, Dit, false}},
     {{0, '.'}},
     {{0, '.'}, {200, '-'}},
     {{0, '.'}, {200, '-'}}},
    {"squeeze released during the second element",
     {{0, Dit, true}, {20, Dah, true}, {250, Dit, false}, {250, Dah, false}},
     {{0, '.'}, {200, '-'}},
     {{0, '.'}, {200, '-'}, {600, '.'}},
     {{0, '.'}, {200, '-'}}},
    {"squeeze held through four elements",
     {{0, Dit, true}, {20, Dah, true}, {950, Dit, false}, {950, Dah, false}},
     {{0, '.'}, {200, '-'}, {600, '.'}, {800, '-'}},
     {{0, '.'}, {200, '-'}, {600, '.'}, {800, '-'}, {1200, '.'}},
     {{0, '.'}, {200, '-'}, {600, '-'}}},
    {"dah memory set during a dit",
     {{0, Dit, true}, {50, Dit, false}, {60, Dah, true}, {90, Dah, false}},
     {{0, '.'}, {200, '-'}},
     {{0, '.'}, {200, '-'}},
     {{0, '.'}, {200, '-'}}},
    {"dit memory set during a dah",
     {{0, Dah, true}, {100, Dah, false}, {150, Dit, true}, {200, Dit, false}},
     {{0, '-'}, {400, '.'}},
     {{0, '-'}, {400, '.'}},
     {{0, '-'}, {400, '.'}}},
    {"a paddle closed in the space after an element",
     {{0, Dit, true}, {50, Dit, false}, {150, Dah, true}, {170, Dah, false}},
     {{0, '.'}, {200, '-'}},
     {{0, '.'}, {200, '-'}},
     {{0, '.'}, {200, '-'}}},
    {"a paddle closed once the keyer is idle starts at once",
     {{0, Dit, true}, {50, Dit, false}, {330, Dah, true}, {340, Dah, false}},
     {{0, '.'}, {330, '-'}},
     {{0, '.'}, {330, '-'}},
     {{0, '.'}, {330, '-'}}},
    {"one paddle held repeats its element",
     {{0, Dah, true}, {700, Dah, false}},
     {{0, '-'}, {400, '-'}},
     {{0, '-'}, {400, '-'}},
     {{0, '-'}, {400, '-'}}},
    {"squeeze from the dah, dah let go first",
     {{0, Dah, true}, {50, Dit, true}, {700, Dah, false}, {1150, Dit, false}},
     {{0, '-'}, {400, '.'}, {600, '-'}, {1000, '.'}},
     {{0, '-'}, {400, '.'}, {600, '-'}, {1000, '.'}},
     {{0, '-'}, {400, '.'}, {600, '.'}, {800, '.'}, {1000, '.'}}},
};

TEST(KeyerPaddles, EveryTimelineKeysItsElementsInEachMode) {
    for (const PaddleCase& c : kPaddleCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(elementsOf(run(KeyerMode::IambicA, c.events)), c.modeA) << "mode A";
        EXPECT_EQ(elementsOf(run(KeyerMode::IambicB, c.events)), c.modeB) << "mode B";
        EXPECT_EQ(elementsOf(run(KeyerMode::Ultimatic, c.events)), c.ultimatic) << "Ultimatic";
    }
}

TEST(KeyerPaddles, ReversedPaddlesSwapDitAndDah) {
    const std::vector<PaddleEvent> events = {{0, Dit, true}, {50, Dit, false}};
    EXPECT_EQ(elementsOf(run(KeyerMode::IambicB, events, true)), (std::vector<Element>{{0, '-'}}));
}

TEST(KeyerPaddles, AutoRepeatOfAHeldPaddleChangesNothing) {
    const std::vector<PaddleEvent> events = {
        {0, Dit, true}, {30, Dit, true}, {60, Dit, true}, {150, Dit, false}};
    EXPECT_EQ(elementsOf(run(KeyerMode::IambicA, events)), (std::vector<Element>{{0, '.'}}));
}

TEST(KeyerPaddles, ReleaseAllCutsTheMarkAtOnce) {
    Keyer keyer(KeyerMode::IambicB, kWpm);
    keyer.press(Dah, milliseconds(0));
    keyer.press(Dit, milliseconds(10));
    keyer.releaseAll(milliseconds(120));
    EXPECT_EQ(keyer.takeEdges(),
              (std::vector<KeyEdge>{{true, milliseconds(0)}, {false, milliseconds(120)}}));
    EXPECT_FALSE(keyer.nextDeadline().has_value());
}

TEST(KeyerPaddles, ADeadlineMissedStillPutsEachEdgeOnItsTime) {
    Keyer keyer(KeyerMode::IambicA, kWpm);
    keyer.press(Dit, milliseconds(0));
    keyer.release(Dit, milliseconds(10));
    ASSERT_EQ(keyer.nextDeadline(), Time(milliseconds(100)));
    keyer.advance(milliseconds(173)); // woken late
    EXPECT_EQ(keyer.takeEdges(),
              (std::vector<KeyEdge>{{true, milliseconds(0)}, {false, milliseconds(100)}}));
}

TEST(KeyerStraightKey, TheToneFollowsTheKeyAndEitherContact) {
    const std::vector<PaddleEvent> events = {{0, KeyInput::StraightKey, true},
                                             {137, KeyInput::StraightKey, false},
                                             {200, Dit, true},
                                             {233, Dit, false},
                                             {300, Dah, true},
                                             {350, Dah, false}};
    Keyer keyer(KeyerMode::StraightKey, kWpm);
    for (const PaddleEvent& event : events) {
        event.pressed ? keyer.press(event.input, milliseconds(event.ms))
                      : keyer.release(event.input, milliseconds(event.ms));
    }
    EXPECT_EQ(keyer.takeEdges(), (std::vector<KeyEdge>{{true, milliseconds(0)},
                                                       {false, milliseconds(137)},
                                                       {true, milliseconds(200)},
                                                       {false, milliseconds(233)}}));
}

TEST(KeyerStraightKey, AKeyHeldLongerThanTenSecondsIsReleased) {
    for (const KeyerMode mode : {KeyerMode::StraightKey, KeyerMode::IambicA}) {
        Keyer keyer(mode, kWpm);
        keyer.press(KeyInput::StraightKey, milliseconds(500));
        EXPECT_EQ(keyer.nextDeadline(), Time(milliseconds(10'500)));
        keyer.advance(milliseconds(20'000));
        EXPECT_EQ(keyer.takeEdges(),
                  (std::vector<KeyEdge>{{true, milliseconds(500)}, {false, milliseconds(10'500)}}));
        keyer.release(KeyInput::StraightKey, milliseconds(20'001)); // the late release: nothing
        EXPECT_TRUE(keyer.takeEdges().empty());
    }
}

} // namespace
