/*
 * Drives a real player one tick at a time and checks which messages it sends on which tick, and
 * how its position, timer and signals change. While it plays, each tick leaves one request queued
 * for the next, so a test decides when time moves on. The position starts at 0, grows by one a
 * tick from the lead-in on, and returns to 0 at the end of the script, whereas Stop leaves it
 * where it is. Further tests end scripts in different ways, shut the player down, refuse an
 * interval and make the output fail.
 */
#include "player_fixture.h"

#include "morse/morse_encoder.h"
#include "playback/midi_output.h"

#include <vector>

namespace {

using tonewick::playback::OutputChoice;
using tonewick::playback::TonePlayer;
using tonewick::testing::PlayerFixture;
using tonewick::testing::script;
namespace midi = tonewick::playback::midi;

using Messages = std::vector<std::uint32_t>;

class TonePlayerTest : public PlayerFixture {
protected:
    // The output is open before a test body runs, so the log already holds one Instrument message;
    // the expected lists below begin with it.
    TonePlayerTest() { open(); }

    // The tick (counted from 1) after which each message other than the Instrument was sent.
    std::vector<std::pair<int, std::uint32_t>> playRecordingTicks(int intervalMs) {
        std::vector<std::pair<int, std::uint32_t>> sent;
        player->play(intervalMs);
        for (int tickNumber = 1; player->isPlaying() && tickNumber < 1000; ++tickNumber) {
            // One tick can send no message or several, so all that the log gained since this mark
            // gets the same tick number.
            const std::size_t before = messageCount();
            tick();
            const Messages values = log->values();
            for (std::size_t i = before; i < values.size(); ++i) {
                sent.emplace_back(tickNumber, values[i]);
            }
        }
        return sent;
    }
};

TEST_F(TonePlayerTest, OpensTheOutputAndSelectsTheInstrumentFirst) {
    EXPECT_EQ(log->openCount(), 1);
    EXPECT_EQ(log->values(), Messages{midi::kInstrument});
}

TEST_F(TonePlayerTest, PlaysOneByteATickAfterALeadIn) {
    QSignalSpy finished(player.get(), &TonePlayer::finished);
    player->loadScript(script("tt      f"));
    const auto sent = playRecordingTicks(5);
    using Sent = std::vector<std::pair<int, std::uint32_t>>;
    EXPECT_EQ(sent, (Sent{{2, midi::kNoteOn}, {4, midi::kNoteOff}}));
    // The lead-in and the eight bytes before the f.
    EXPECT_EQ(signal->waits.size(), 9U) << "nine ticks";
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(player->state().playPos, 0);
    EXPECT_EQ(player->ZTimer1.queuedRuns(), 0);
    EXPECT_FALSE(player->ZTimer1.Enabled());
}

TEST_F(TonePlayerTest, EachTickLastsTheInterval) {
    player->loadScript(script("tt      f"));
    player->play(48);
    const std::int64_t start = signal->now;
    tickToTheEnd();
    // 48 ms are 480 tenths of a millisecond at 6.627 clock transitions each: 3180.96, rounded to
    // 3181 for each of the nine ticks.
    EXPECT_EQ(signal->now - start, 9 * 3181);
}

TEST_F(TonePlayerTest, PlaysAgainAfterTheEnd) {
    player->loadScript(script("tt      f"));
    const auto first = playRecordingTicks(5);
    const auto second = playRecordingTicks(5);
    EXPECT_EQ(first, second);
    // The second run has its own lead-in, so it takes nine ticks again.
    EXPECT_EQ(signal->waits.size(), 18U);
}

TEST_F(TonePlayerTest, ASoundingNoteIsSilencedAtTheEndMark) {
    player->loadScript(script("tttf"));
    player->play(5);
    // The lead-in and three tone bytes. The Note Off goes out on tick 4 itself, because the mark
    // follows and gets no tick of its own.
    EXPECT_EQ(tickToTheEnd(), 4);
    EXPECT_EQ(log->values(), (Messages{midi::kInstrument, midi::kNoteOn, midi::kNoteOff}));
    EXPECT_EQ(player->state().toneOn, 0);
}

TEST_F(TonePlayerTest, PlaysAnEncodedTextNoteForNote) {
    player->loadScript(script(tonewick::morse::encodeTextToScript("ea")));
    player->play(5);
    tickToTheEnd();
    // e: dit; a: dit dah
    EXPECT_EQ(log->values(),
              (Messages{midi::kInstrument, midi::kNoteOn, midi::kNoteOff, midi::kNoteOn,
                        midi::kNoteOff, midi::kNoteOn, midi::kNoteOff}));
}

TEST_F(TonePlayerTest, StopSilencesAtOnceAndKeepsThePosition) {
    QSignalSpy playing(player.get(), &TonePlayer::playingChanged);
    player->loadScript(script("tttttt  f"));
    player->play(5);
    tick();
    tick();
    tick();
    ASSERT_EQ(player->state().toneOn, 1);
    player->stop();
    EXPECT_EQ(log->values().back(), midi::kNoteOff);
    EXPECT_EQ(player->state().toneOn, 0);
    // The lead-in and two bytes have been played; Stop does not rewind.
    EXPECT_EQ(player->state().playPos, 3);
    // One signal for the start and one for the stop.
    EXPECT_EQ(playing.count(), 2);

    const std::size_t sent = messageCount();
    tick(); // the request queued before Stop still runs its tick
    tick();
    EXPECT_EQ(messageCount(), sent);
    EXPECT_EQ(player->state().playPos, 3);
    EXPECT_EQ(player->ZTimer1.queuedRuns(), 0) << "nothing brings playback back";
}

TEST_F(TonePlayerTest, PlayAfterStopGoesOnFromTheSameByte) {
    player->loadScript(script("tttttt  f"));
    player->play(5);
    tick();
    tick();
    tick();
    player->stop();
    // Uses up the request left from before Stop, so the Play below has to queue a new one.
    tick();
    player->play(5);
    tick(); // byte 3 again: the dah sounds on
    EXPECT_EQ(log->values().back(), midi::kNoteOn);
    EXPECT_EQ(player->state().playPos, 4);
    // The whole script takes nine ticks, the lead-in and eight bytes, and four of them have moved
    // the position already.
    EXPECT_EQ(tickToTheEnd(), 5);
}

// Stop and Play before the queued request has run: that request carries playback on, and
// no second chain of requests doubles the speed.
TEST_F(TonePlayerTest, StopThenPlayBeforeTheNextTickKeepsOneChain) {
    player->loadScript(script("tttttttt  f"));
    player->play(5);
    tick();
    tick();
    player->stop();
    player->play(5);
    EXPECT_EQ(player->ZTimer1.queuedRuns(), 1);
    // Two ticks ran before Stop, so the next one brings position 3. With two chains, one call of
    // tick() would run two ticks and skip a position.
    for (int pos = 3; pos <= 6; ++pos) {
        tick();
        EXPECT_EQ(player->state().playPos, pos);
        EXPECT_EQ(player->ZTimer1.queuedRuns(), 1);
    }
}

TEST_F(TonePlayerTest, ASpeedChangeTakesEffectFromTheNextTick) {
    player->loadScript(script("tt      f"));
    player->play(5);
    tick();
    player->setInterval(20);
    EXPECT_EQ(player->ZTimer1.queuedRuns(), 1) << "no extra request";
    const std::int64_t before = signal->now;
    tick();
    // 20 ms are 200 tenths at 6.627 transitions each, 1325.4, rounded to 1325. The request was
    // queued before the change but still waits for the new interval, so the interval is read when
    // the tick runs.
    EXPECT_EQ(signal->now - before, 1325);
    EXPECT_EQ(player->state().playPos, 2);
    EXPECT_EQ(tickToTheEnd(), 7);
    tick();
    EXPECT_EQ(player->state().playPos, 0) << "no restart after the end";
    EXPECT_EQ(player->ZTimer1.queuedRuns(), 0);
}

TEST_F(TonePlayerTest, PlayWhilePlayingOnlyTakesTheInterval) {
    player->loadScript(script("tt      f"));
    player->play(5);
    tick();
    tick();
    // Called twice because each call could add a request; the queue must still hold one, and the
    // position must not go back to 0.
    player->play(10);
    player->play(10);
    EXPECT_EQ(player->ZTimer1.queuedRuns(), 1);
    EXPECT_EQ(player->state().playPos, 2);
    const std::int64_t before = signal->now;
    tick();
    // 10 ms are 100 tenths at 6.627 transitions each, 662.7, rounded to 663.
    EXPECT_EQ(signal->now - before, 663);
    EXPECT_EQ(tickToTheEnd(), 6);
    EXPECT_EQ(player->ZTimer1.queuedRuns(), 0);
}

TEST_F(TonePlayerTest, ANewScriptStartsFromItsFirstByteAfterSilencing) {
    player->loadScript(script("tttttt  f"));
    player->play(5);
    tick();
    tick();
    ASSERT_EQ(player->state().toneOn, 1);
    player->loadScript(script("tt  f"));
    // Sent by loadScript() itself, before another tick runs. Without it the old note would sound
    // on through the new script's lead-in.
    EXPECT_EQ(log->values().back(), midi::kNoteOff);
    EXPECT_EQ(player->state().toneOn, 0);
    EXPECT_EQ(player->state().playPos, 0);
    // Replacing the script does not stop playback: the request already queued plays the new one
    // without another Play.
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(tickToTheEnd(), 5) << "lead-in and the new script's five bytes";
}

struct EndCase {
    const char* name;
    tonewick::morse::SharedScript script;
    // Counts the lead-in, so a script with nothing to play still takes one tick.
    int ticks;
    Messages notes;
};

void PrintTo(const EndCase& endCase, std::ostream* out) {
    *out << endCase.name;
}

class ScriptEnd : public TonePlayerTest, public ::testing::WithParamInterface<EndCase> {};

// The player never reads past its script: without the end mark it ends after the last byte.
TEST_P(ScriptEnd, EndsWithinTheScript) {
    player->loadScript(GetParam().script);
    player->play(5);
    EXPECT_EQ(tickToTheEnd(), GetParam().ticks);
    Messages expected{midi::kInstrument};
    expected.insert(expected.end(), GetParam().notes.begin(), GetParam().notes.end());
    EXPECT_EQ(log->values(), expected);
    EXPECT_EQ(player->state().playPos, 0);
    EXPECT_EQ(player->state().toneOn, 0);
}

// A script that ends on a tone gets its Note Off on the last tick: "ttt" takes 1 + 3 = 4. A mark
// in the middle hides what follows it, so "tt f tt  f" also ends after 1 + 3 ticks with a single
// note. A null script behaves like an empty one.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptEnd,
    ::testing::Values(
        EndCase{"WithMark", script("tt  f"), 5, {midi::kNoteOn, midi::kNoteOff}},
        EndCase{"WithoutMark", script("tt  "), 5, {midi::kNoteOn, midi::kNoteOff}},
        EndCase{"EndsOnATone", script("ttt"), 4, {midi::kNoteOn, midi::kNoteOff}},
        EndCase{"MarkOnly", script("f"), 1, {}}, EndCase{"Empty", script(""), 1, {}},
        EndCase{"None", nullptr, 1, {}},
        EndCase{"MarkInTheMiddle", script("tt f tt  f"), 4, {midi::kNoteOn, midi::kNoteOff}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TonePlayerTest, ShutdownSilencesAndCloses) {
    player->loadScript(script("tttttt  f"));
    player->play(5);
    tick();
    tick();
    player->shutdown();
    EXPECT_EQ(log->values().back(), midi::kNoteOff);
    EXPECT_EQ(log->closeCount(), 1);
    // The request queued before the shutdown may still be delivered here; it must not start the
    // note again on a closed output.
    tick();
    EXPECT_EQ(log->values().back(), midi::kNoteOff);
}

TEST_F(TonePlayerTest, AnIntervalOutOfRangeIsReportedAndStartsNothing) {
    player->loadScript(script("tt      f"));
    QSignalSpy errors(player.get(), &TonePlayer::errorOccurred);
    QSignalSpy playing(player.get(), &TonePlayer::playingChanged);
    // The refusal has to come before any state changes: a player marked as playing, an enabled
    // timer or a queued request would let a later tick sound a note.
    player->play(std::numeric_limits<int>::max());
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("Invalid floating point operation"));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(playing.count(), 0);
    EXPECT_FALSE(player->ZTimer1.Enabled());
    EXPECT_EQ(player->ZTimer1.queuedRuns(), 0);
    EXPECT_EQ(log->values(), Messages{midi::kInstrument}) << "no note may sound";
}

// Based on PlayerFixture rather than TonePlayerTest, since the failure and the spy must be in
// place before open() runs.
class FailingOutput : public PlayerFixture {};

TEST_F(FailingOutput, AFailedOpenIsReportedOnceAndPlaybackGoesOn) {
    recording->failOpenWith("The port is gone");
    QSignalSpy errors(player.get(), &TonePlayer::errorOccurred);
    open();
    player->loadScript(script("tt  tt  f"));
    player->play(5);
    // The lead-in and eight bytes: the script keeps its full length although the output did not
    // open.
    EXPECT_EQ(tickToTheEnd(), 9);
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("The port is gone"));
}

TEST_F(FailingOutput, FailedSendsAreReportedOnceAndTheTicksGoOn) {
    recording->failSendsWith("The device was unplugged");
    QSignalSpy errors(player.get(), &TonePlayer::errorOccurred);
    open();
    player->loadScript(script("tt  tt  f"));
    player->play(5);
    EXPECT_EQ(tickToTheEnd(), 9);
    // Two tones make four note messages, and the Instrument comes before them at opening; a report
    // for each failed send would flood the user.
    EXPECT_EQ(errors.count(), 1);
    EXPECT_NE(player->state().midiResult, 0U);
}

TEST_F(FailingOutput, ANewOutputIsReportedAnew) {
    recording->failSendsWith("The device was unplugged");
    QSignalSpy errors(player.get(), &TonePlayer::errorOccurred);
    QSignalSpy outputs(player.get(), &TonePlayer::outputChanged);
    open();
    // A port that is not there: its open fails on every machine.
    player->selectOutput({OutputChoice::Kind::MidiPort, "JACK", "nobody:here", "nobody"});
    // The first report comes from opening the failing recording, the second from the missing port.
    // Selecting an output allows a new report, so the earlier one does not hide it.
    ASSERT_EQ(errors.count(), 2);
    EXPECT_FALSE(errors.at(1).at(0).toString().isEmpty());
    EXPECT_EQ(log->closeCount(), 1) << "the old output is closed";
    // One signal for open() and one for selectOutput(), although the second output could not be
    // opened.
    EXPECT_EQ(outputs.count(), 2);
}

} // namespace
