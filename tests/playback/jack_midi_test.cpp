// Real MIDI: the engine picks the last port listed on a JACK server of the test's own, and
// a recorder on that port checks what arrives, byte for byte.
#include "playback/playback_engine.h"

#include "morse/morse_encoder.h"
#include "morse/tone_units.h"
#include "playback/output_catalog.h"
#include "support/jack_midi_recorder.h"
#include "support/jack_server.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using tonewick::playback::defaultOutput;
using tonewick::playback::listOutputs;
using tonewick::playback::OutputChoice;
using tonewick::playback::PlaybackEngine;
using tonewick::testing::JackMidiRecorder;
using tonewick::testing::JackServer;
using Bytes = std::vector<unsigned char>;

constexpr int kIntervalMs = 10;
constexpr int kWaitMs = 20000;

// What the script should send, and the ticks from the first Note On to the last Note Off.
struct Expected {
    std::vector<Bytes> messages{{0xC0, 0x50}};
    int firstOnTick = 0;
    int lastOffTick = 0;
};

Expected expectedFor(const std::string& script) {
    Expected expected;
    bool on = false;
    // Byte k takes effect at tick k + 1; the end mark's tick silences a sounding note.
    for (std::size_t k = 1; k <= script.size(); ++k) {
        const int tick = static_cast<int>(k) + 1;
        const char byte = script[k - 1];
        const bool end = k < script.size() && script[k] == tonewick::morse::kEndMark;
        if (byte == tonewick::morse::kToneTick && !on) {
            expected.messages.push_back({0x90, 0x3C, 0x40});
            expected.firstOnTick = expected.firstOnTick == 0 ? tick : expected.firstOnTick;
            on = true;
        } else if (byte == tonewick::morse::kSilentTick && on) {
            expected.messages.push_back({0x90, 0x3C, 0x00});
            expected.lastOffTick = tick;
            on = false;
        }
        if (end) {
            break;
        }
    }
    return expected;
}

class JackMidi : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.waitUntilReady(std::chrono::seconds(30))) << server.failure();
        recorder = std::make_unique<JackMidiRecorder>();
        ASSERT_TRUE(recorder->ok()) << "the recorder could not join the server (status 0x"
                                    << std::hex << recorder->openStatus() << "); the server said:\n"
                                    << server.log();
    }
    void TearDown() override { recorder.reset(); }

    JackServer server; // declared first: it goes last
    std::unique_ptr<JackMidiRecorder> recorder;
};

TEST_F(JackMidi, TheRecordersPortIsTheLastDeviceListed) {
    const auto outputs = listOutputs();
    const OutputChoice chosen = defaultOutput(outputs);
    EXPECT_EQ(chosen.kind, OutputChoice::Kind::MidiPort);
    EXPECT_EQ(chosen.api, "JACK");
    EXPECT_EQ(chosen.portName, recorder->portName());
    ASSERT_GE(outputs.size(), 3U) << "the spare port, the recorder's port, the synthesizer; "
                                  << "the server said:\n"
                                  << server.log();
    EXPECT_EQ(outputs[outputs.size() - 3].portName, "recorder:spare");
}

TEST_F(JackMidi, PlaysATextNoteForNoteOnTheLastPort) {
    const std::string script = tonewick::morse::encodeTextToScript("paris paris");
    const Expected expected = expectedFor(script);

    PlaybackEngine engine;
    QSignalSpy finished(&engine, &PlaybackEngine::finished);
    QSignalSpy errors(&engine, &PlaybackEngine::errorOccurred);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder->connected(); }, kWaitMs))
        << "the player did not connect to " << recorder->portName();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !engine.outputName().isEmpty(); }, kWaitMs));
    EXPECT_EQ(engine.outputName().toStdString(), recorder->portName() + " (JACK)");

    engine.loadScript(std::make_shared<const std::string>(script));
    engine.play(kIntervalMs);
    ASSERT_TRUE(finished.wait(kWaitMs));
    const bool allArrived = QTest::qWaitFor(
        [&] { return recorder->events().size() >= expected.messages.size(); }, kWaitMs);
    QTest::qWait(50); // anything extra would come within a few cycles
    EXPECT_TRUE(allArrived);
    EXPECT_EQ(errors.count(), 0);

    const auto events = recorder->events();
    std::vector<Bytes> received;
    for (const auto& event : events) {
        received.push_back(event.bytes);
    }
    EXPECT_EQ(received, expected.messages) << "the server said:\n" << server.log();

    // Coarse: a dummy server on a busy machine can lose cycles; two seconds of script leave
    // room for that. The timing to the frame is tested on its own.
    ASSERT_EQ(events.size(), expected.messages.size());
    const double span =
        std::chrono::duration<double, std::milli>(events.back().receivedAt - events[1].receivedAt)
            .count();
    const double ticks = (expected.lastOffTick - expected.firstOnTick) * kIntervalMs;
    EXPECT_NEAR(span, ticks, ticks * 0.10);
}

// The user's sound and output, preferred at start: the output is gone, so the device rule
// picks the recorder's port and says so once; the sine is selected with Bank Select first.
TEST_F(JackMidi, ThePreferredSoundReachesThePortWhenThePreferredOutputIsGone) {
    tonewick::playback::PlaybackPreferences preferences;
    preferences.sound = {.note = 69,
                         .velocity = 100,
                         .program = 80,
                         .bank = 8,
                         .clickFreeTone = false,
                         .tone = {},
                         .band = {}};
    preferences.outputName = "Unplugged keyer:out (JACK)";
    PlaybackEngine engine(preferences);
    QSignalSpy finished(&engine, &PlaybackEngine::finished);
    QSignalSpy errors(&engine, &PlaybackEngine::errorOccurred);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder->connected(); }, kWaitMs))
        << "the player did not connect to " << recorder->portName();

    engine.loadScript(
        std::make_shared<const std::string>(tonewick::morse::encodeTextToScript("e")));
    engine.play(kIntervalMs);
    ASSERT_TRUE(finished.wait(kWaitMs));
    const std::vector<Bytes> expected{
        {0xB0, 0x00, 0x08}, {0xC0, 0x50}, {0x90, 0x45, 0x64}, {0x90, 0x45, 0x00}};
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return recorder->events().size() >= expected.size(); }, kWaitMs));
    QTest::qWait(50);
    std::vector<Bytes> received;
    for (const auto& event : recorder->events()) {
        received.push_back(event.bytes);
    }
    EXPECT_EQ(received, expected) << "the server said:\n" << server.log();
    ASSERT_EQ(errors.count(), 1);
    const QString told = errors.front().front().toString();
    EXPECT_TRUE(told.contains(QStringLiteral("Unplugged keyer:out (JACK)"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromStdString(recorder->portName()))) << told.toStdString();
}

} // namespace
