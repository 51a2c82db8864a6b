// A script that replaces a playing one, on a virtual clock: the cut note ends at once, and
// the new script's first tone keeps at least a word gap from the cut, so the cut character
// and the new first one never sound as one. A script started while nothing plays starts as
// it always did.
#include "player_fixture.h"

#include "morse/morse_encoder.h"
#include "morse/spacing.h"
#include "playback/midi_output.h"

#include <optional>
#include <ostream>
#include <vector>

namespace {

using tonewick::testing::PlayerFixture;
using tonewick::testing::script;
namespace midi = tonewick::playback::midi;

constexpr int kIntervalMs = 5;
constexpr std::int64_t kTransitionsPerTick = 331; // 50 tenths of a millisecond, 6.627 each

// "AN": a dit, the gap inside A, a dah, the letter gap, N's dah and dit, the end.
const std::string kCutScript = tonewick::morse::encodeTextToScript("AN");
const std::string kNewScript = "tt  f";

class ScriptReplacement : public PlayerFixture {
protected:
    ScriptReplacement() { open(); }

    // Plays the cut script up to and including byte @p bytes (the lead-in comes first).
    void playBytes(int bytes) {
        player->loadScript(script(kCutScript));
        player->play(kIntervalMs);
        for (int tick = 0; tick <= bytes; ++tick) {
            this->tick();
        }
    }

    // The virtual time from now to the next Note On, in ticks; none if the player ends first.
    std::optional<double> ticksToNextNoteOn() {
        const std::int64_t start = signal->now;
        for (int ticks = 0; player->isPlaying() && ticks < 1000; ++ticks) {
            const std::size_t before = messageCount();
            tick();
            const auto values = log->values();
            for (std::size_t i = before; i < values.size(); ++i) {
                if (values[i] == midi::kNoteOn) {
                    return static_cast<double>(signal->now - start) / kTransitionsPerTick;
                }
            }
        }
        return std::nullopt;
    }

    const std::size_t wordGap = tonewick::morse::wordGapTicks();
};

struct CutMoment {
    const char* name;
    int bytesPlayed; ///< of the cut script, before the new one comes
    bool sounding;   ///< a note sounds at the cut
};

void PrintTo(const CutMoment& moment, std::ostream* out) {
    *out << moment.name;
}

class CutAt : public ScriptReplacement, public ::testing::WithParamInterface<CutMoment> {};

TEST_P(CutAt, TheNoteEndsAtOnceAndTheNewToneWaitsAWordGap) {
    ASSERT_EQ(kCutScript.size(), 33U) << kCutScript;
    playBytes(GetParam().bytesPlayed);
    ASSERT_EQ(player->state().toneOn, GetParam().sounding ? 1 : 0);
    const std::size_t sentBefore = messageCount();

    player->loadScript(script(kNewScript), wordGap);

    const auto sent = log->values();
    if (GetParam().sounding) {
        ASSERT_EQ(sent.size(), sentBefore + 1);
        EXPECT_EQ(sent.back(), midi::kNoteOff) << "the cut note ends at the cut";
    } else {
        EXPECT_EQ(sent.size(), sentBefore) << "nothing to end";
    }
    const auto wait = ticksToNextNoteOn();
    ASSERT_TRUE(wait.has_value()) << "the new script never sounded";
    EXPECT_GE(*wait, static_cast<double>(wordGap));
    EXPECT_LE(*wait, static_cast<double>(wordGap) + 1.0) << "no longer than it needs";
    tickToTheEnd();
    EXPECT_EQ(log->values().back(), midi::kNoteOff);
    EXPECT_FALSE(player->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Moments, CutAt,
                         ::testing::Values(CutMoment{"DuringADit", 1, true},
                                           CutMoment{"InsideACharacter", 3, false},
                                           CutMoment{"DuringADah", 7, true},
                                           CutMoment{"InALetterGap", 13, false},
                                           CutMoment{"DuringTheLastDah", 19, true},
                                           CutMoment{"OneTickBeforeTheEnd", 31, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The plain rule, without a gap: lead-in, then the first byte.
constexpr double kTicksToFirstTone = 2.0;

TEST_F(ScriptReplacement, AScriptLoadedWhileStoppedStartsAsAlways) {
    playBytes(7);
    player->stop();
    player->loadScript(script(kNewScript), wordGap);
    player->play(kIntervalMs);
    EXPECT_EQ(ticksToNextNoteOn(), kTicksToFirstTone);
}

TEST_F(ScriptReplacement, AScriptLoadedAfterTheEndStartsAsAlways) {
    playBytes(1);
    tickToTheEnd();
    player->loadScript(script(kNewScript), wordGap);
    player->play(kIntervalMs);
    EXPECT_EQ(ticksToNextNoteOn(), kTicksToFirstTone);
}

TEST_F(ScriptReplacement, AScriptLoadedBeforeAnyStartsAsAlways) {
    player->loadScript(script(kNewScript), wordGap);
    player->play(kIntervalMs);
    EXPECT_EQ(ticksToNextNoteOn(), kTicksToFirstTone);
}

// Play pressed twice before the first tick: the first script never sounded, nothing to keep
// apart from.
TEST_F(ScriptReplacement, AScriptReplacedBeforeItsLeadInStartsAsAlways) {
    player->loadScript(script(kCutScript));
    player->play(kIntervalMs);
    player->loadScript(script(kNewScript), wordGap);
    EXPECT_EQ(ticksToNextNoteOn(), kTicksToFirstTone);
}

TEST_F(ScriptReplacement, WithoutAGapTheNewScriptFollowsAtOnce) {
    playBytes(7);
    player->loadScript(script(kNewScript));
    EXPECT_EQ(ticksToNextNoteOn(), kTicksToFirstTone);
}

// A third script during the silence after a cut: the silence counts from the cut of the
// last script that sounded, so it neither starts over nor shortens.
TEST_F(ScriptReplacement, AnotherScriptDuringTheSilenceKeepsTheFirstCutsGap) {
    playBytes(7);
    player->loadScript(script(kNewScript), wordGap);
    const std::int64_t cut = signal->now;
    for (int tick = 0; tick < 5; ++tick) {
        this->tick();
    }
    player->loadScript(script(kNewScript), wordGap);
    ASSERT_TRUE(ticksToNextNoteOn().has_value());
    const double sinceCut = static_cast<double>(signal->now - cut) / kTransitionsPerTick;
    EXPECT_GE(sinceCut, static_cast<double>(wordGap));
    EXPECT_LE(sinceCut, static_cast<double>(wordGap) + 1.0);
}

} // namespace
