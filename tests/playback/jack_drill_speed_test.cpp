// A drill at its own speed through a JACK MIDI port (a server of the test's own, dummy
// driver): each element lasts exactly its share of 1.2 / WPM seconds, to the frame, where
// the whole-millisecond tick of the slider would make 44 WPM sound as 42.9.
#include "morse/spacing.h"
#include "playback/output_catalog.h"
#include "playback/playback_engine.h"
#include "session/playback_session.h"
#include "support/jack_midi_recorder.h"
#include "support/jack_server.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using tonewick::playback::PlaybackEngine;
using tonewick::session::PlaybackSession;
using tonewick::testing::JackMidiRecorder;
using tonewick::testing::JackServer;

constexpr int kWaitMs = 30000;

bool isNoteOn(const tonewick::testing::ReceivedEvent& event) {
    return event.bytes.size() == 3 && (event.bytes[0] & 0xF0) == 0x90 && event.bytes[2] != 0;
}

bool isNoteOff(const tonewick::testing::ReceivedEvent& event) {
    return event.bytes.size() == 3 && (event.bytes[0] & 0xF0) == 0x90 && event.bytes[2] == 0;
}

// Lost cycles move the server's frames against the clock, and the news of them reaches the
// clients late on a busy machine: near the drill, the frames say nothing of its timing.
// Those while the clients were starting (a server often loses some then) change nothing.
bool lostCyclesDuring(const std::vector<std::chrono::steady_clock::time_point>& xruns,
                      const std::vector<tonewick::testing::ReceivedEvent>& events) {
    constexpr auto kMargin = std::chrono::milliseconds(300);
    const auto firstNote = std::find_if(events.begin(), events.end(), isNoteOn);
    const auto from =
        (firstNote != events.end() ? *firstNote : events.front()).receivedAt - kMargin;
    const auto to = events.back().receivedAt + kMargin;
    return std::any_of(xruns.begin(), xruns.end(),
                       [&](const auto at) { return at >= from && at <= to; });
}

TEST(JackDrillSpeed, ASprintAt44WpmSoundsADitOf27Point3MsToTheFrame) {
    JackServer server;
    ASSERT_TRUE(server.waitUntilReady(std::chrono::seconds(30))) << server.failure();
    JackMidiRecorder recorder;
    ASSERT_TRUE(recorder.ok()) << server.log();
    PlaybackEngine engine; // the recorder's port is the last listed: the default output
    PlaybackSession session(engine);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.connected(); }, kWaitMs));
    QSignalSpy ended(&session, &PlaybackSession::runEnded);
    session.playDrillText("EE TE", 44.0);
    ASSERT_TRUE(ended.wait(kWaitMs));
    const bool arrived = QTest::qWaitFor([&] { return recorder.events().size() >= 9; }, kWaitMs);
    const auto events = recorder.events();
    ASSERT_TRUE(arrived) << events.size() << " events";
    if (lostCyclesDuring(recorder.xruns(), events)) {
        GTEST_SKIP() << "the server lost cycles during the drill: its frames say nothing of "
                        "the timing";
    }

    // Element by element: a dit is 1.2 / 44 s, a dah three of it; a dit's space one.
    const double ditFrames = recorder.sampleRate() * tonewick::morse::ditLength(44.0).count();
    EXPECT_NEAR(ditFrames, 1309.09, 0.01);
    std::vector<std::uint32_t> ons;
    std::vector<std::uint32_t> offs;
    for (const auto& event : events) {
        if (isNoteOn(event)) {
            ons.push_back(event.frame);
        } else if (isNoteOff(event)) {
            offs.push_back(event.frame);
        }
    }
    ASSERT_EQ(ons.size(), 4U);
    ASSERT_EQ(offs.size(), 4U);
    const double lengths[] = {1, 1, 3, 1}; // E E, T E: in dits
    for (std::size_t i = 0; i < ons.size(); ++i) {
        const auto held = static_cast<std::int32_t>(offs[i] - ons[i]);
        EXPECT_NEAR(held, lengths[i] * ditFrames, 1.0) << "element " << i;
    }
    // E to E: a dit and a letter gap, four dits in all, at exactly the same speed.
    EXPECT_NEAR(static_cast<std::int32_t>(ons[1] - ons[0]), 4 * ditFrames, 1.0);
    EXPECT_NEAR(tonewick::morse::wpmOfDit(std::chrono::duration<double>(
                    static_cast<double>(offs[0] - ons[0]) / recorder.sampleRate())),
                44.0, 0.04);
}

} // namespace
