// Keying on the playback thread, on a recording output: the Note On follows the key event
// at once, paddle elements land on their deadlines, and every end silences the note.
#include "playback/playback_engine.h"

#include "playback/recording_output.h"
#include "playback/tone_player.h"
#include "sending/key_timing.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

using namespace tonewick::playback;
using std::chrono::milliseconds;
using tonewick::sending::KeyerMode;
using tonewick::sending::KeyInput;
using tonewick::sending::steadyNow;

// Ceiling for waits that end as soon as their condition holds, so its size costs time only when a
// test fails.
constexpr int kWaitMs = 5000;
// Packed with the status in the low byte: 0x90, then note 0x3C, then velocity 0x40. The Note Off
// below has the same status and note with velocity 0, which MIDI reads as a release.
constexpr std::uint32_t kNoteOn = 0x403C90;
constexpr std::uint32_t kNoteOff = 0x003C90;

class LiveKeying : public ::testing::Test {
protected:
    // The log is declared before the engine, so it exists when the engine's output receives it.
    // The constructor returns only once something is recorded or the wait runs out.
    LiveKeying()
        : log(std::make_shared<MessageLog>(1024)), engine(std::make_unique<RecordingOutput>(log)) {
        // The instrument's messages come first.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !log->values().empty(); }, kWaitMs));
        // However many messages are in the log now, notes() skips that many from here on, so index
        // 0 is the first message keying or a script produces.
        instrumentMessages = log->values().size();
    }

    // Works on a snapshot. The playback thread may append between two calls, so a later call can
    // return more notes than an earlier one.
    std::vector<RecordedMessage> notes() const {
        auto all = log->messages();
        return {all.begin() + static_cast<long>(instrumentMessages), all.end()};
    }
    // Runs the test thread's event loop while it polls. Tests assert on the result before they
    // index into notes(), since a timeout leaves the list too short.
    bool waitForNotes(std::size_t count) {
        return QTest::qWaitFor([&] { return notes().size() >= count; }, kWaitMs);
    }

    std::shared_ptr<MessageLog> log;
    PlaybackEngine engine;
    std::size_t instrumentMessages = 0;
};

// How soon is the benchmark's figure (bench/sending_bench); here: after the event, from the
// playback thread, without waiting for anything else.
TEST_F(LiveKeying, TheNoteOnFollowsTheKeyEventOnThePlaybackThread) {
    engine.startKeying({KeyerMode::StraightKey, 20.0, false});
    QTest::qWait(50);
    for (int i = 0; i < 5; ++i) {
        const auto pressedAt = steadyNow();
        engine.keyInput(KeyInput::StraightKey, true, pressedAt.count());
        // Each try adds one press and one release: the first waits for 1 and then 2 notes, the
        // fifth for 9 and then 10.
        ASSERT_TRUE(waitForNotes(2 * i + 1));
        const auto sentAt = notes().back().sentAt.time_since_epoch();
        EXPECT_EQ(notes().back().message, kNoteOn);
        // Both times count from the steady clock's epoch, so they compare directly. Only the lower
        // bound is checked, since a loaded machine can delay the send.
        EXPECT_GE(sentAt, pressedAt) << "try " << i;
        EXPECT_NE(notes().back().sentFrom, std::this_thread::get_id());
        engine.keyInput(KeyInput::StraightKey, false, steadyNow().count());
        ASSERT_TRUE(waitForNotes(2 * i + 2));
        EXPECT_EQ(notes().back().message, kNoteOff);
    }
}

TEST_F(LiveKeying, PaddleElementsAreSentOnTheirDeadlinesAndReported) {
    QSignalSpy keyed(&engine, &PlaybackEngine::keyed);
    engine.startKeying({KeyerMode::IambicB, 24.0, false}); // a 50 ms unit
    const auto pressedAt = steadyNow();
    engine.keyInput(KeyInput::Dit, true, pressedAt.count());
    // The dah paddle goes down at 5 ms and both are up by 10 ms, well inside the first 50 ms dit.
    // The dah must therefore come from what the keyer remembered, not from a paddle still held.
    engine.keyInput(KeyInput::Dah, true, (pressedAt + milliseconds(5)).count());
    engine.keyInput(KeyInput::Dit, false, (pressedAt + milliseconds(10)).count());
    engine.keyInput(KeyInput::Dah, false, (pressedAt + milliseconds(10)).count());
    ASSERT_TRUE(waitForNotes(4));
    // Messages and reports are counted apart, because the log may hold the fourth message before
    // the spy has the fourth report.
    ASSERT_TRUE(QTest::qWaitFor([&] { return keyed.count() >= 4; }, kWaitMs));
    // Dit (50 on, 50 off), then the dah the squeeze queued (150 on).
    const std::vector<milliseconds> deadlines = {milliseconds(0), milliseconds(50),
                                                 milliseconds(100), milliseconds(250)};
    const auto sent = notes();
    for (std::size_t i = 0; i < deadlines.size(); ++i) {
        // The report carries the planned deadline in nanoseconds, so it must match exactly. The
        // last edge is 100 + 3 × 50 = 250 ms after the press.
        EXPECT_EQ(keyed.at(static_cast<qsizetype>(i)).at(1).toLongLong(),
                  (pressedAt + deadlines[i]).count());
        const auto late = sent[i].sentAt.time_since_epoch() - (pressedAt + deadlines[i]);
        EXPECT_GE(late, milliseconds(0)) << "edge " << i << " came early";
    }
}

// No release is ever sent for the key, so the Note Off can only come from ending the keying.
TEST_F(LiveKeying, EndingTheKeyingSilencesAHeldKey) {
    engine.startKeying({KeyerMode::StraightKey, 20.0, false});
    engine.keyInput(KeyInput::StraightKey, true, steadyNow().count());
    ASSERT_TRUE(waitForNotes(1));
    engine.endKeying();
    ASSERT_TRUE(waitForNotes(2));
    EXPECT_EQ(notes().back().message, kNoteOff);
    engine.keyInput(KeyInput::StraightKey, true, steadyNow().count()); // no keyer: nothing
    // A message that should not come cannot be waited for, so a fixed pause gives it time to show
    // up before the count is checked.
    QTest::qWait(50);
    EXPECT_EQ(notes().size(), 2U);
}

// One note, the key first: the keyed tone going down stops a script that sounds, its Note
// Off before the key's Note On, and the run ends as a Stop ends it.
TEST_F(LiveKeying, TheKeyedToneStopsAPlayingScriptFirst) {
    QSignalSpy playing(&engine, &PlaybackEngine::playingChanged);
    engine.loadScript(std::make_shared<const std::string>(std::string(3000, 't') + " f"));
    engine.play(10);
    ASSERT_TRUE(waitForNotes(1));
    engine.startKeying({KeyerMode::StraightKey, 20.0, false});
    engine.keyInput(KeyInput::StraightKey, true, steadyNow().count());
    ASSERT_TRUE(waitForNotes(3));
    EXPECT_EQ(notes()[1].message, kNoteOff);
    EXPECT_EQ(notes()[2].message, kNoteOn);
    ASSERT_TRUE(QTest::qWaitFor([&] { return playing.count() >= 2; }, kWaitMs));
    EXPECT_FALSE(playing.last().at(0).toBool());
}

// A script that has played leaves the key listening: a drill's answer, then the learner
// keys on without a new start.
TEST_F(LiveKeying, TheKeyStillKeysAfterAScriptHasPlayed) {
    QSignalSpy finished(&engine, &PlaybackEngine::finished);
    engine.startKeying({KeyerMode::StraightKey, 20.0, false});
    engine.loadScript(std::make_shared<const std::string>("tt f"));
    engine.play(10);
    ASSERT_TRUE(finished.wait(kWaitMs));
    const std::size_t before = notes().size();
    engine.keyInput(KeyInput::StraightKey, true, steadyNow().count());
    ASSERT_TRUE(waitForNotes(before + 1));
    EXPECT_EQ(notes().back().message, kNoteOn);
}

// A script asked for while the key is held waits for it: nothing cuts the keyed tone, and
// the script sounds once the key is up.
TEST_F(LiveKeying, AScriptAskedForWhileTheKeyIsDownWaitsForItsRelease) {
    engine.startKeying({KeyerMode::StraightKey, 20.0, false});
    engine.keyInput(KeyInput::StraightKey, true, steadyNow().count());
    ASSERT_TRUE(waitForNotes(1));
    engine.loadScript(std::make_shared<const std::string>("ttt f"));
    engine.play(10);
    QTest::qWait(200);
    ASSERT_EQ(notes().size(), 1U) << "the script cut into the key";
    engine.keyInput(KeyInput::StraightKey, false, steadyNow().count());
    ASSERT_TRUE(waitForNotes(4));
    const std::vector<std::uint32_t> expected = {kNoteOn, kNoteOff, kNoteOn, kNoteOff};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(notes()[i].message, expected[i]) << i;
    }
}

// Events that a stalled adapter hands on together, made a second before: the tone keeps
// the spacing they were made with, never all at one instant, and so do the edges reported.
TEST_F(LiveKeying, LateKeyEventsKeepTheSpacingTheyWereMadeWith) {
    QSignalSpy keyed(&engine, &PlaybackEngine::keyed);
    engine.startKeying({KeyerMode::StraightKey, 20.0, false});
    const auto made = steadyNow() - std::chrono::seconds(1);
    const std::vector<milliseconds> times = {milliseconds(0), milliseconds(180), milliseconds(240),
                                             milliseconds(300)};
    for (std::size_t i = 0; i < times.size(); ++i) {
        engine.keyInput(KeyInput::StraightKey, i % 2 == 0, (made + times[i]).count());
    }
    ASSERT_TRUE(waitForNotes(times.size()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return keyed.count() >= 4; }, kWaitMs));
    const auto sent = notes();
    const qint64 firstEdge = keyed.at(0).at(1).toLongLong();
    for (std::size_t i = 1; i < times.size(); ++i) {
        const auto apart = sent[i].sentAt - sent[0].sentAt;
        EXPECT_GE(apart, times[i] - milliseconds(1)) << "edge " << i << " ran onto the first";
        EXPECT_EQ(keyed.at(static_cast<qsizetype>(i)).at(1).toLongLong() - firstEdge,
                  std::chrono::nanoseconds(times[i]).count());
    }
}

// Lateness is judged where the event was handed over: one that waited behind a tick of the
// player's own came in time, and keeps the time it was made at.
TEST(LiveKeyer, AnEventHandedOverInTimeKeepsItsTimeHoweverLateThePlayerTakesIt) {
    TonePlayer player(std::make_unique<RecordingOutput>(std::make_shared<MessageLog>(64)));
    player.openOutput();
    QSignalSpy keyed(&player, &TonePlayer::keyed);
    player.startKeying({KeyerMode::StraightKey, 20.0, false});
    const auto made = steadyNow() - milliseconds(200);
    player.keyInput(KeyInput::StraightKey, true, made, made + milliseconds(5));
    ASSERT_EQ(keyed.count(), 1);
    EXPECT_EQ(keyed.at(0).at(1).toLongLong(), made.count());
    player.endKeying();
}

// A paddle held for a while before a stall gives the dahs of that while, each in its time.
TEST_F(LiveKeying, APaddleHeldBeforeAStallKeysItsElementsInTheirTime) {
    engine.startKeying({KeyerMode::IambicB, 24.0, false}); // a 50 ms unit: a dah every 200 ms
    const auto made = steadyNow() - std::chrono::seconds(2);
    engine.keyInput(KeyInput::Dah, true, made.count());
    engine.keyInput(KeyInput::Dah, false, (made + milliseconds(500)).count());
    ASSERT_TRUE(waitForNotes(6));
    const auto sent = notes();
    for (std::size_t dah = 1; dah < 3; ++dah) {
        EXPECT_EQ(sent[2 * dah].message, kNoteOn);
        EXPECT_GE(sent[2 * dah].sentAt - sent[0].sentAt, dah * milliseconds(199)) << dah;
    }
}

} // namespace
