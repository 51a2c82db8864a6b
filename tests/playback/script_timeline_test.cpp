/*
 * Checks the functions that work out, without a player, which message falls on which tick and how
 * many ticks a script takes. A table of short scripts pins down the tick rule with the default
 * sound, and one more test passes a sound with its own bank. The last tests run a real player on
 * the virtual clock, note the tick on which each message was sent, and compare that list with the
 * computed one. Both sides count alike: opening is tick 0, the silent lead-in is tick 1, and the
 * first byte is read on tick 2.
 */
#include "player_fixture.h"

#include "morse/morse_encoder.h"
#include "playback/midi_output.h"
#include "playback/script_timeline.h"

#include <string>
#include <vector>

namespace {

using tonewick::playback::scriptTickCount;
using tonewick::playback::scriptTimeline;
using tonewick::playback::SoundSettings;
using tonewick::playback::TimedMessage;
using tonewick::testing::PlayerFixture;
namespace midi = tonewick::playback::midi;

using Timeline = std::vector<TimedMessage>;

struct TimelineCase {
    const char* name;
    std::string script;
    Timeline tones; ///< after the Instrument on tick 0
    // The lead-in plus the bytes before the first f, or plus the whole script if it has none. The
    // f costs no tick: "tt      f" has eight bytes before it, so it takes 1 + 8 = 9.
    std::int64_t ticks;
};

class ScriptTimelineTest : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(ScriptTimelineTest, FollowsThePlayersTickRule) {
    const TimelineCase& c = GetParam();
    Timeline expected{{0, midi::kInstrument}};
    expected.insert(expected.end(), c.tones.begin(), c.tones.end());
    EXPECT_EQ(scriptTimeline(c.script, SoundSettings{}), expected);
    EXPECT_EQ(scriptTickCount(c.script), c.ticks);
}

// In "tf" the note starts and ends on tick 2, because the mark comes next and no later tick is
// left to end it. In "txt  f" the x on tick 3 neither ends the note nor starts another, so the
// Note Off waits for the space on tick 5.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptTimelineTest,
    ::testing::Values(
        TimelineCase{"LetterE", "tt      f", {{2, midi::kNoteOn}, {4, midi::kNoteOff}}, 9},
        TimelineCase{"EmptyScript", "", {}, 1}, TimelineCase{"EndMarkOnly", "f", {}, 1},
        TimelineCase{"ToneJustBeforeTheEnd", "tf", {{2, midi::kNoteOn}, {2, midi::kNoteOff}}, 2},
        TimelineCase{"NoEndMark", "tt  ", {{2, midi::kNoteOn}, {4, midi::kNoteOff}}, 5},
        TimelineCase{
            "StopsAtTheFirstEndMark", "t f tt", {{2, midi::kNoteOn}, {3, midi::kNoteOff}}, 3},
        TimelineCase{
            "OtherBytesChangeNothing", "txt  f", {{2, midi::kNoteOn}, {5, midi::kNoteOff}}, 6},
        TimelineCase{
            "ARunIsOneNote",
            "tttttt  tt      f",
            {{2, midi::kNoteOn}, {8, midi::kNoteOff}, {10, midi::kNoteOn}, {12, midi::kNoteOff}},
            17}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptTimeline, UsesTheSoundSettingsMessages) {
    const SoundSettings sound{69, 100, 0, 2, false, {}, {}};
    const auto instrument = tonewick::playback::instrumentMessages(sound);
    ASSERT_EQ(instrument.size(), 2U) << "bank select, then the program";
    const Timeline expected{{0, instrument[0]},
                            {0, instrument[1]},
                            {2, tonewick::playback::noteOnMessage(sound)},
                            {4, tonewick::playback::noteOffMessage(sound)}};
    EXPECT_EQ(scriptTimeline("tt      f", sound), expected);
}

// The exported files are only as true as this: the real player on a virtual clock sends the
// same messages on the same ticks as the timeline says.
class PlayerMatchesTimeline : public PlayerFixture,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(PlayerMatchesTimeline, SameMessagesOnTheSameTicks) {
    const std::string script = tonewick::morse::encodeTextToScript(GetParam());
    open();
    Timeline sent;
    // What opening sent belongs to tick 0, as in the timeline, so the loop below counts from 1.
    for (const std::uint32_t message : log->values()) {
        sent.push_back({0, message});
    }
    player->loadScript(tonewick::testing::script(script));
    player->play(5);
    // The limit turns a player that does not stop into a failed comparison instead of a hang.
    for (std::int64_t tickNumber = 1; player->isPlaying() && tickNumber < 100000; ++tickNumber) {
        const std::size_t before = messageCount();
        tick();
        const auto values = log->values();
        for (std::size_t i = before; i < values.size(); ++i) {
            sent.push_back({tickNumber, values[i]});
        }
    }
    EXPECT_EQ(sent, scriptTimeline(script, SoundSettings{}));
    // The fake signal records one wait per tick, so its waits count the ticks, silent ones
    // included.
    EXPECT_EQ(static_cast<std::int64_t>(signal->waits.size()), scriptTickCount(script));
}

INSTANTIATE_TEST_SUITE_P(Texts, PlayerMatchesTimeline,
                         ::testing::Values("E", "PARIS PARIS", "CQ CQ DE EA4XYZ K",
                                           "a, b? #\t(1/2)=\"$\""));

} // namespace
