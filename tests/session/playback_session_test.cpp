// The session on a real engine and thread, sounding into a recording: each run it starts is
// reported begun and ended under its own id, however the reports and requests interleave.
#include "session/playback_session.h"

#include "morse/spacing.h"
#include "playback/playback_engine.h"
#include "playback/recording_output.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace {

using tonewick::playback::MessageLog;
using tonewick::playback::PlaybackEngine;
using tonewick::playback::RecordingOutput;
using tonewick::session::PlaybackSession;
using tonewick::session::RunId;
namespace midi = tonewick::playback::midi;

constexpr int kWaitMs = 10000;
constexpr int kFastTickMs = 5;

struct RunEnd {
    RunId run;
    bool finished;
    bool operator==(const RunEnd&) const = default;
};

class PlaybackSessionTest : public ::testing::Test {
protected:
    PlaybackSessionTest() {
        QObject::connect(&session, &PlaybackSession::runStarted,
                         [this](RunId run) { started.push_back(run); });
        QObject::connect(&session, &PlaybackSession::runEnded, [this](RunId run, bool finished) {
            ended.push_back({run, finished});
        });
    }

    bool waitForEnds(std::size_t count) {
        return QTest::qWaitFor([&] { return ended.size() >= count; }, kWaitMs);
    }
    bool waitForNotes(std::size_t count) {
        return QTest::qWaitFor(
            [&] {
                std::size_t notes = 0;
                for (const auto value : log->values()) {
                    notes += value == midi::kNoteOn ? 1 : 0;
                }
                return notes >= count;
            },
            kWaitMs);
    }

    std::shared_ptr<MessageLog> log = std::make_shared<MessageLog>();
    PlaybackEngine engine{std::make_unique<RecordingOutput>(log)};
    PlaybackSession session{engine};
    std::vector<RunId> started;
    std::vector<RunEnd> ended;
};

TEST_F(PlaybackSessionTest, ARunThatReachesItsEndIsReportedFinished) {
    session.setTickMs(kFastTickMs);
    const RunId run = session.playText("ee");
    ASSERT_TRUE(waitForEnds(1));
    EXPECT_EQ(started, std::vector<RunId>{run});
    EXPECT_EQ(ended, (std::vector<RunEnd>{{run, true}}));
}

TEST_F(PlaybackSessionTest, StopEndsTheRunUnfinished) {
    session.setTickMs(20);
    const RunId run = session.playText("paris paris");
    ASSERT_TRUE(waitForNotes(1));
    session.stop();
    ASSERT_TRUE(waitForEnds(1));
    EXPECT_EQ(ended, (std::vector<RunEnd>{{run, false}}));
}

// A drill stopped and started again at once (Escape, then Start): the stop's report comes
// back after the new run has begun, and the new run still plays to its end.
TEST_F(PlaybackSessionTest, ARunStartedRightAfterAStopPlaysToItsEnd) {
    session.setTickMs(20);
    const RunId first = session.playText("paris paris");
    ASSERT_TRUE(waitForNotes(1));
    session.stop();
    session.setTickMs(kFastTickMs);
    const RunId second = session.playText("ee");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !ended.empty() && ended.back().run == second; }, kWaitMs));
    QTest::qWait(50);
    EXPECT_EQ(ended, (std::vector<RunEnd>{{first, false}, {second, true}}));
    EXPECT_EQ(started, (std::vector<RunId>{first, second}));
}

// Each window that sounds something replaces what plays: the run it replaced ends unfinished,
// and only the new one is reported finished.
TEST_F(PlaybackSessionTest, AReplacedRunEndsUnfinishedUnderItsOwnId) {
    session.setTickMs(20);
    const RunId first = session.playText("paris paris");
    ASSERT_TRUE(waitForNotes(1));
    session.setTickMs(kFastTickMs);
    const RunId second = session.playCharacter('E');
    ASSERT_TRUE(waitForEnds(2));
    ASSERT_NE(first, second);
    EXPECT_EQ(started, (std::vector<RunId>{first, second}));
    EXPECT_EQ(ended, (std::vector<RunEnd>{{first, false}, {second, true}}));
}

// Two requests in a row, before the player has reported anything: the first never began.
TEST_F(PlaybackSessionTest, ARunReplacedBeforeItBeganIsNeverReported) {
    session.setTickMs(kFastTickMs);
    const RunId first = session.playText("paris");
    const RunId second = session.playText("e");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !ended.empty() && ended.back().run == second; }, kWaitMs));
    ASSERT_FALSE(started.empty());
    EXPECT_TRUE(started.front() == first || started.front() == second);
    EXPECT_EQ(ended.back(), (RunEnd{second, true}));
    for (const RunEnd& end : ended) {
        EXPECT_FALSE(end.run == first && end.finished) << "the first run never reached its end";
    }
}

// Play pressed again while the same script plays only takes the tick: the run goes on.
TEST_F(PlaybackSessionTest, PlayAgainOnThePlayingScriptKeepsTheRun) {
    session.setTickMs(10);
    const RunId run = session.playText("ee ee");
    ASSERT_TRUE(waitForNotes(1));
    EXPECT_EQ(session.play(), run);
    ASSERT_TRUE(waitForEnds(1));
    EXPECT_EQ(ended, (std::vector<RunEnd>{{run, true}}));
}

TEST_F(PlaybackSessionTest, SpeedsFollowTheTickAndTheFarnsworthSpeed) {
    QSignalSpy changed(&session, &PlaybackSession::speedChanged);
    session.setTickMs(48);
    EXPECT_DOUBLE_EQ(session.characterWpm(), tonewick::morse::characterWpm(48));
    EXPECT_LT(session.effectiveWpm(), session.characterWpm()) << "the word gap is longer";
    const double plain = session.effectiveWpm();
    session.setFarnsworthWpm(8);
    EXPECT_EQ(session.spacing(), tonewick::morse::farnsworthSpacing(48, 8));
    EXPECT_NEAR(session.effectiveWpm(), 8.0, 0.1);
    EXPECT_LT(session.effectiveWpm(), plain);
    EXPECT_GE(changed.count(), 1);
}

// A loaded file goes to the player at once but does not play; Play plays it.
TEST_F(PlaybackSessionTest, AnAdoptedScriptPlaysOnPlay) {
    session.setTickMs(kFastTickMs);
    session.adoptScript(tonewick::morse::encodeTextToScript("e"));
    QTest::qWait(50);
    EXPECT_TRUE(started.empty());
    const RunId run = session.play();
    ASSERT_TRUE(waitForEnds(1));
    EXPECT_EQ(ended, (std::vector<RunEnd>{{run, true}}));
}

// A drill's own speed: the item sounds at its exact speed, unspaced, and leaves the main
// window's tick, spacing and script alone: Play (and Export, which reads the same script)
// afterwards holds the file that was loaded, not the drill's last item.
TEST_F(PlaybackSessionTest, ADrillTextKeepsItsOwnScriptAndLeavesTheSessionsSpeed) {
    session.setTickMs(48);
    session.setFarnsworthWpm(8);
    const auto spacing = session.spacing();
    session.adoptScript(tonewick::morse::encodeTextToScript("paris"));
    const auto loaded = session.script();
    const RunId run = session.playDrillText("ee", 120.0);
    ASSERT_TRUE(waitForEnds(1));
    EXPECT_EQ(ended, (std::vector<RunEnd>{{run, true}}));
    EXPECT_EQ(session.script(), loaded);
    EXPECT_EQ(session.tickMs(), 48);
    EXPECT_EQ(session.spacing(), spacing);
    std::vector<tonewick::playback::RecordedMessage> notes;
    for (const auto& message : log->messages()) {
        if (message.message == midi::kNoteOn) {
            notes.push_back(message);
        }
    }
    ASSERT_EQ(notes.size(), 2u);
    // "e e": a dit and a letter gap between the two Note Ons, eight 5 ms ticks.
    const double apart =
        std::chrono::duration<double, std::milli>(notes[1].sentAt - notes[0].sentAt).count();
    EXPECT_NEAR(apart, 8.0 * kFastTickMs, 3.0 * kFastTickMs);

    session.setTickMs(kFastTickMs);
    session.play();
    ASSERT_TRUE(waitForEnds(2));
    EXPECT_TRUE(waitForNotes(2 + 14)) << "PARIS: 14 elements";
}

} // namespace

// The keyboard drill and sending practice may be open together: the queue stays short until
// the last of them hides.
TEST_F(PlaybackSessionTest, TheQueueStaysShortWhileAnyWindowThatAskedIsShown) {
    auto interactiveBecomes = [&](bool expected) {
        return QTest::qWaitFor([&] { return log->interactive() == expected; }, kWaitMs);
    };
    session.setInteractive(true); // the Keyboard window shows
    session.setInteractive(true); // the Sending window shows
    ASSERT_TRUE(interactiveBecomes(true));
    session.setInteractive(false); // the Keyboard window hides
    QTest::qWait(50);
    EXPECT_TRUE(log->interactive());
    session.setInteractive(false); // the Sending window hides
    EXPECT_TRUE(interactiveBecomes(false));
    session.setInteractive(false); // a stray hide never takes the next window's request away
    session.setInteractive(true);
    EXPECT_TRUE(interactiveBecomes(true));
}
