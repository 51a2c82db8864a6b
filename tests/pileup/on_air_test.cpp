#include "pileup_fixture.h"

#include "morse/morse_encoder.h"
#include "morse/spacing.h"

#include <gtest/gtest.h>

namespace {

using namespace tonewick::pileup;
using namespace tonewick::pileup::testing;
namespace morse = tonewick::morse;

// Each character's span is where the program's own script has its tones, at the tick the
// speed rounds to.
TEST(KeyedCharacters, SpanTheTonesOfTheProgramsScript) {
    for (const double wpm : {15.0, 25.0, 40.0}) {
        const std::string text = "CQ TEST";
        const auto characters = keyedCharacters(text, {wpm, wpm}, ms(1000));
        const std::string script = morse::encodeTextToScript(text);
        const Time tick = std::chrono::milliseconds(morse::tickForWpm(wpm));
        ASSERT_EQ(characters.size(), text.size());
        for (const OnAirCharacter& c : characters) {
            if (c.character == ' ') {
                continue;
            }
            const auto first = static_cast<std::size_t>((c.start - ms(1000)) / tick);
            const auto last = static_cast<std::size_t>((c.end - ms(1000)) / tick) - 1;
            EXPECT_EQ(script[first], 't') << wpm << " " << c.character;
            EXPECT_EQ(script[last], 't') << wpm << " " << c.character;
            EXPECT_NE(script[last + 1], 't') << wpm << " " << c.character;
        }
        EXPECT_EQ(characters.back().end - ms(1000), sendingLength(text, {wpm, wpm}));
    }
}

TEST(KeyedCharacters, FarnsworthStretchesTheGapsOnly) {
    const auto even = keyedCharacters("TU TU", {20.0, 20.0}, {});
    const auto spaced = keyedCharacters("TU TU", {20.0, 10.0}, {});
    ASSERT_EQ(even.size(), spaced.size());
    for (std::size_t i = 0; i < even.size(); ++i) {
        if (even[i].character != ' ') {
            EXPECT_EQ(even[i].end - even[i].start, spaced[i].end - spaced[i].start) << i;
        }
    }
    EXPECT_GT(sendingLength("TU TU", {20.0, 10.0}), sendingLength("TU TU", {20.0, 20.0}) * 3 / 2);
}

TEST(OverAssembler, AnOverEndsWhenTheKeyerSaysOrAfterSilence) {
    OverAssembler overs(ms(500));
    EXPECT_FALSE(overs.take(ms(0)));
    overs.hear({' ', ms(0), ms(10)}); // a blank before anything is sent is no over
    EXPECT_FALSE(overs.sending());
    overs.hear({'T', ms(100), ms(172)});
    overs.hear({'U', ms(244), ms(460)});
    EXPECT_EQ(overs.sendingSince(), ms(100));
    EXPECT_EQ(overs.endsAt(), ms(960));
    EXPECT_FALSE(overs.take(ms(959)));
    const auto silent = overs.take(ms(960));
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->text, "TU");
    EXPECT_EQ(silent->start, ms(100));
    EXPECT_EQ(silent->end, ms(960));

    // The keyer's end, then the next over before anyone took the first: both are kept.
    overs.hear({'K', ms(2000), ms(2200)});
    overs.hear({' ', ms(2200), ms(2400)});
    overs.end(ms(2250));
    overs.hear({'?', ms(2300), ms(2600)});
    overs.end(ms(2600));
    const auto first = overs.take(ms(3000));
    const auto second = overs.take(ms(3000));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->text, "K");
    EXPECT_EQ(first->end, ms(2250));
    EXPECT_EQ(second->text, "?");
    EXPECT_FALSE(overs.take(ms(9000)));
}

TEST(OverAssembler, AKeyThatPausesLongerThanTheSilenceSendsTwoOvers) {
    OverAssembler overs(ms(500));
    overs.hear({'K', ms(0), ms(200)});
    overs.hear({'1', ms(900), ms(1500)});
    const auto first = overs.take(ms(2500));
    const auto second = overs.take(ms(2500));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->text, "K");
    EXPECT_EQ(first->end, ms(700));
    EXPECT_EQ(second->text, "1");
}

// A long character is decoded only once it has ended, well after its key went down: an over
// whose key goes on going down is not ended in the meantime, however slow the learner sends.
TEST(OverAssembler, AKeyGoingDownKeepsTheOverWholeUntilItsCharacterIsRead) {
    OverAssembler overs(ms(500));
    overs.hear({'W', ms(0), ms(200)});
    for (const int down : {380, 600, 850, 1100}) {
        overs.keyDown(ms(down)); // the elements of a "1", each within the silence of the last
    }
    EXPECT_FALSE(overs.take(ms(1000)));
    overs.hear({'1', ms(380), ms(1300)});
    EXPECT_FALSE(overs.take(ms(1700)));
    const auto over = overs.take(ms(1800));
    ASSERT_TRUE(over);
    EXPECT_EQ(over->text, "W1");
    EXPECT_EQ(over->end, ms(1800));
    // A key going down after the over has ended begins the next one, as before.
    overs.keyDown(ms(2500));
    overs.hear({'K', ms(2500), ms(2700)});
    EXPECT_EQ(overs.take(ms(3300))->text, "K");
}

} // namespace
