// The Sending window with a JACK server of the test's own, stopped (SIGSTOP) as a server that
// is slow to answer: the window shows and hides at once, says it is looking for MIDI inputs,
// and offers the inputs once the server answers again.
#include "support/jack_key_adapter.h"
#include "support/jack_server.h"

#include "forms/sending_window.h"
#include "keying/keying_service.h"
#include "playback/playback_engine.h"
#include "playback/recording_output.h"
#include "session/playback_session.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using namespace tonewick;
constexpr int kWaitMs = 30000;

TEST(SendingWindowOnJack, AStoppedServerLeavesTheWindowResponsiveAndLooking) {
    tonewick::testing::JackServer server;
    ASSERT_TRUE(server.waitUntilReady(std::chrono::seconds(30))) << server.failure();
    tonewick::testing::JackKeyAdapter adapter;
    ASSERT_TRUE(adapter.ok());
    playback::PlaybackEngine engine(
        std::make_unique<playback::RecordingOutput>(std::make_shared<playback::MessageLog>(64)));
    session::PlaybackSession session(engine);
    keying::KeyingService keying(engine);
    SendingWindow window(session, keying, [] { return std::string(); });
    auto* status = window.findChild<QLabel*>(QStringLiteral("midiStatusLabel"));

    // Should the window wait on the server, this lets it go after a while and says so.
    std::atomic<bool> released{false};
    std::atomic<bool> rescued{false};
    server.pause();
    std::thread rescue([&] {
        for (int i = 0; i < 150 && !released; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!released) {
            rescued = true;
            server.resume();
        }
    });
    window.show();
    bool loopRan = false;
    QTimer::singleShot(0, [&] { loopRan = true; });
    QTest::qWait(200);
    EXPECT_TRUE(loopRan);
    EXPECT_EQ(status->text().toStdString(), "Looking for MIDI inputs\u2026");
    window.hide();
    window.show();
    released = true;
    rescue.join();
    server.resume();
    EXPECT_FALSE(rescued) << "the window waited on the stopped server";

    ASSERT_TRUE(QTest::qWaitFor([&] { return status->text().startsWith("Anything"); }, kWaitMs))
        << status->text().toStdString();
    auto* inputs = window.findChild<QComboBox*>(QStringLiteral("midiBox"));
    EXPECT_GE(inputs->findText(QString::fromStdString(adapter.portName() + " (JACK)")), 1);
    window.hide();
}

} // namespace
