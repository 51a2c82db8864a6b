// The JACK output on a server of the test's own (dummy driver), recorded at the port: every
// end of the output (the engine going, as at the program's end or a quit signal; another
// output chosen) delivers the last Note Off before the client closes, whatever the period;
// and a script that replaces a playing one reaches the port a word gap after the cut.
#include "playback/playback_engine.h"

#include "morse/morse_encoder.h"
#include "morse/spacing.h"
#include "playback/output_catalog.h"
#include "support/jack_midi_recorder.h"
#include "support/jack_server.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using tonewick::playback::listOutputs;
using tonewick::playback::OutputChoice;
using tonewick::playback::PlaybackEngine;
using tonewick::testing::JackMidiRecorder;
using tonewick::testing::JackServer;
using tonewick::testing::ReceivedEvent;
using Bytes = std::vector<unsigned char>;
using SteadyTime = std::chrono::steady_clock::time_point;

constexpr int kIntervalMs = 10;
constexpr int kWaitMs = 30000;
const Bytes kNoteOn{0x90, 0x3C, 0x40};
const Bytes kNoteOff{0x90, 0x3C, 0x00};

// Half a minute of one tone: whatever ends the output comes while it sounds.
tonewick::morse::SharedScript longTone() {
    return std::make_shared<const std::string>(std::string(3000, 't') + " f");
}

class JackServerFixture {
protected:
    explicit JackServerFixture(int periodFrames) : server(periodFrames) {}

    void startRecorder() {
        ASSERT_TRUE(server.waitUntilReady(std::chrono::seconds(30))) << server.failure();
        recorder = std::make_unique<JackMidiRecorder>();
        ASSERT_TRUE(recorder->ok()) << "the recorder could not join the server; it said:\n"
                                    << server.log();
    }

    // Plays @p script on the engine's output (the recorder's port) until a note sounds there.
    void soundOnThePort(PlaybackEngine& engine, tonewick::morse::SharedScript script) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return recorder->connected(); }, kWaitMs))
            << "the player did not connect to " << recorder->portName();
        engine.loadScript(std::move(script));
        engine.play(kIntervalMs);
        ASSERT_TRUE(QTest::qWaitFor([&] { return lastBytes() == kNoteOn; }, kWaitMs))
            << "no note reached the port; the server said:\n"
            << server.log();
    }

    Bytes lastBytes() const {
        const auto events = recorder->events();
        return events.empty() ? Bytes{} : events.back().bytes;
    }

    JackServer server; // declared first: it goes last
    std::unique_ptr<JackMidiRecorder> recorder;
};

// The usual period, where the Note Off was lost now and then, and a long one, where a
// message waits most of a period for its cycle and one closed at once is lost every time.
class JackNoteEnd : public ::testing::TestWithParam<int>, public JackServerFixture {
protected:
    JackNoteEnd() : JackServerFixture(GetParam()) {}
    void SetUp() override { startRecorder(); }
};

TEST_P(JackNoteEnd, TheEngineGoingMidNoteLeavesTheNoteOffLastOnThePort) {
    auto engine = std::make_unique<PlaybackEngine>();
    soundOnThePort(*engine, longTone());
    engine.reset(); // as at the program's end, by its window or by a quit signal
    QTest::qWait(50);
    EXPECT_EQ(lastBytes(), kNoteOff) << "the server said:\n" << server.log();
}

TEST_P(JackNoteEnd, AnotherOutputChosenMidNoteLeavesTheNoteOffLastOnThePort) {
    PlaybackEngine engine;
    QSignalSpy outputs(&engine, &PlaybackEngine::outputChanged);
    soundOnThePort(engine, longTone());
    const auto listed = listOutputs();
    const auto spare = std::find_if(listed.begin(), listed.end(), [](const OutputChoice& output) {
        return output.portName == "recorder:spare";
    });
    ASSERT_NE(spare, listed.end());
    const int before = outputs.count();
    engine.selectOutput(*spare);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outputs.count() > before; }, kWaitMs));
    QTest::qWait(50);
    EXPECT_EQ(lastBytes(), kNoteOff) << "the server said:\n" << server.log();
}

INSTANTIATE_TEST_SUITE_P(Periods, JackNoteEnd, ::testing::Values(256, 4096),
                         [](const auto& info) { return std::to_string(info.param) + "Frames"; });

class JackScriptReplacement : public ::testing::Test, public JackServerFixture {
protected:
    static constexpr int kAttempts = 8;

    JackScriptReplacement() : JackServerFixture(256) {}
    void SetUp() override { startRecorder(); }

    bool lostCyclesNear(SteadyTime from, SteadyTime to) const {
        constexpr auto kMargin = std::chrono::milliseconds(300);
        const auto xruns = recorder->xruns();
        return std::any_of(xruns.begin(), xruns.end(), [&](SteadyTime at) {
            return at >= from - kMargin && at <= to + kMargin;
        });
    }
};

// The frames the port got, not the instants of sending: what a listener on the port hears.
// Frames around a lost cycle measure nothing (the server's frames jump), so a cut near one
// is tried again.
TEST_F(JackScriptReplacement, TheCutNoteEndsAndSilenceOfAWordGapComesBeforeTheNewScript) {
    PlaybackEngine engine;
    QSignalSpy finished(&engine, &PlaybackEngine::finished);
    const std::size_t wordGap = tonewick::morse::wordGapTicks();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder->events().empty(); }, kWaitMs))
        << "the instrument never came";
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::size_t before = recorder->events().size();
        soundOnThePort(engine, longTone());
        // The output places messages on frames once it has learnt where the server's frames
        // lie on the clock, which takes it half a second.
        QTest::qWait(1000);
        const auto cutAt = std::chrono::steady_clock::now();
        engine.loadScript(
            std::make_shared<const std::string>(tonewick::morse::encodeTextToScript("e")), wordGap);
        ASSERT_TRUE(finished.wait(kWaitMs));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return recorder->events().size() >= before + 4; }, kWaitMs));
        QTest::qWait(50);

        const auto all = recorder->events();
        const std::vector<ReceivedEvent> events(all.begin() + static_cast<long>(before), all.end());
        std::vector<Bytes> received;
        for (const ReceivedEvent& event : events) {
            received.push_back(event.bytes);
        }
        // The long tone, cut, then E.
        ASSERT_EQ(received, (std::vector<Bytes>{kNoteOn, kNoteOff, kNoteOn, kNoteOff}))
            << "the server said:\n"
            << server.log();
        if (lostCyclesNear(cutAt - std::chrono::milliseconds(600), events.back().receivedAt)) {
            continue;
        }
        const jack_nframes_t silentFrames = events[2].frame - events[1].frame;
        const double silentMs = 1000.0 * silentFrames / recorder->sampleRate();
        EXPECT_GE(silentMs, static_cast<double>(wordGap * kIntervalMs));
        return;
    }
    GTEST_SKIP() << "the server lost cycles around every cut: the machine is too busy";
}

} // namespace
