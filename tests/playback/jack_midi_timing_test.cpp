// The JACK output on a server of the test's own (dummy driver): the recorder's frames keep
// the intervals of the sends to the frame, and a server that dies while playing is reported
// once, then a new server can be chosen.
#include "playback/jack_midi_output.h"

#include "morse/morse_encoder.h"
#include "playback/output_catalog.h"
#include "playback/playback_engine.h"
#include "support/jack_midi_recorder.h"
#include "support/jack_server.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tonewick::playback::defaultOutput;
using tonewick::playback::JackMidiOutput;
using tonewick::playback::listOutputs;
using tonewick::playback::MidiOutput;
using tonewick::playback::OutputChoice;
using tonewick::playback::PlaybackEngine;
using tonewick::testing::JackMidiRecorder;
using tonewick::testing::JackServer;
using SteadyTime = std::chrono::steady_clock::time_point;

constexpr int kIntervalMs = 10;
constexpr int kWaitMs = 30000;
// How far around a lost cycle the server's frames are not trusted: the news of it reaches
// the clients late on a busy machine.
constexpr auto kXrunMargin = std::chrono::milliseconds(300);
// Fewer intervals clear of lost cycles than this measure nothing: the machine is too busy.
constexpr int kFewestIntervals = 20;
// The frames are placed from the server's earliest wake-ups; a machine so busy that the
// server's cycles all start late for half a second, or that hears of a lost cycle late,
// moves a few notes. Away from that, every interval is kept to the frame. Waiting for the
// next cycle, as RtMidi's client does, keeps hardly any (it is off by up to 256 frames).
constexpr double kShareWithinAFrame = 0.9;

// The instants the player sent its messages, as the JACK output itself saw them.
struct SendTimes {
    std::mutex mutex;
    std::vector<std::int64_t> sentNs;
};

// Notes each send's instant and hands the same instant to the JACK output.
class StampingOutput final : public MidiOutput {
public:
    StampingOutput(OutputChoice port, std::shared_ptr<SendTimes> times)
        : output_(std::move(port)), times_(std::move(times)) {}
    std::string name() const override { return output_.name(); }
    bool open() override { return output_.open(); }
    std::uint32_t send(std::uint32_t message) override {
        const std::int64_t now = tonewick::playback::steadyNowNs();
        const std::lock_guard lock(times_->mutex);
        times_->sentNs.push_back(now);
        return output_.sendAt(message, now);
    }
    void close() override { output_.close(); }
    std::string errorText() const override { return output_.errorText(); }

private:
    JackMidiOutput output_;
    std::shared_ptr<SendTimes> times_;
};

bool nearXrun(const std::vector<SteadyTime>& xruns, SteadyTime from, SteadyTime to) {
    for (const SteadyTime at : xruns) {
        if (at >= from - kXrunMargin && at <= to + kXrunMargin) {
            return true;
        }
    }
    return false;
}

class JackMidiTiming : public ::testing::Test {
protected:
    void SetUp() override { startServer(); }

    void startServer() {
        server = std::make_unique<JackServer>();
        ASSERT_TRUE(server->waitUntilReady(std::chrono::seconds(30))) << server->failure();
        recorder = std::make_unique<JackMidiRecorder>();
        ASSERT_TRUE(recorder->ok()) << "the recorder could not join the server (status 0x"
                                    << std::hex << recorder->openStatus() << "); the server said:\n"
                                    << server->log();
    }
    void TearDown() override {
        recorder.reset();
        server.reset();
    }

    void playAndWait(PlaybackEngine& engine, const std::string& text) {
        QSignalSpy finished(&engine, &PlaybackEngine::finished);
        engine.loadScript(
            std::make_shared<const std::string>(tonewick::morse::encodeTextToScript(text)));
        engine.play(kIntervalMs);
        ASSERT_TRUE(finished.wait(kWaitMs));
    }

    std::unique_ptr<JackServer> server;
    std::unique_ptr<JackMidiRecorder> recorder;
};

TEST_F(JackMidiTiming, TheRecordedIntervalsAreTheSendIntervalsToTheFrame) {
    const OutputChoice port = defaultOutput(listOutputs());
    ASSERT_EQ(port.portName, recorder->portName());
    auto times = std::make_shared<SendTimes>();
    PlaybackEngine engine(std::make_unique<StampingOutput>(port, times));
    QSignalSpy errors(&engine, &PlaybackEngine::errorOccurred);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder->connected(); }, kWaitMs));
    playAndWait(engine, "cq cq de tonewick paris 73");

    std::vector<std::int64_t> sent;
    {
        const std::lock_guard lock(times->mutex);
        sent = times->sentNs;
    }
    const bool allArrived =
        QTest::qWaitFor([&] { return recorder->events().size() >= sent.size(); }, kWaitMs);
    const auto events = recorder->events();
    ASSERT_TRUE(allArrived && events.size() == sent.size())
        << events.size() << " events for " << sent.size() << " messages; "
        << recorder->xruns().size() << " xruns; the server said:\n"
        << server->log();
    EXPECT_EQ(errors.count(), 0);

    const double framesPerNs = recorder->sampleRate() / 1e9;
    const auto xruns = recorder->xruns();
    std::ostringstream faults;
    int measured = 0;
    int withinAFrame = 0;
    double worst = 0;
    // From the first note on: the instrument goes out while the client is starting.
    for (std::size_t i = 2; i < events.size(); ++i) {
        const SteadyTime sentBefore{std::chrono::nanoseconds(sent[i - 1])};
        if (nearXrun(xruns, sentBefore, events[i].receivedAt)) {
            continue;
        }
        ++measured;
        const auto recorded = static_cast<std::int32_t>(events[i].frame - events[i - 1].frame);
        const double expected = static_cast<double>(sent[i] - sent[i - 1]) * framesPerNs;
        const double error = std::abs(recorded - expected);
        worst = std::max(worst, error);
        if (error <= 1.0) {
            ++withinAFrame;
        } else {
            faults << " message " << i << ": " << recorded << " frames for " << expected << ";";
        }
    }
    if (measured < kFewestIntervals) {
        GTEST_SKIP() << "the server lost cycles " << xruns.size() << " times; only " << measured
                     << " intervals were clear of them";
    }
    EXPECT_GE(withinAFrame, kShareWithinAFrame * measured)
        << "intervals off by more than a frame (" << measured << " measured, " << xruns.size()
        << " xruns, the worst by " << worst << "):" << faults.str();
}

TEST_F(JackMidiTiming, AServerKilledWhilePlayingIsReportedOnceAndANewOneCanBeChosen) {
    PlaybackEngine engine;
    QSignalSpy errors(&engine, &PlaybackEngine::errorOccurred);
    QSignalSpy finished(&engine, &PlaybackEngine::finished);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder->connected(); }, kWaitMs));
    engine.loadScript(std::make_shared<const std::string>(
        tonewick::morse::encodeTextToScript("paris paris paris paris")));
    engine.play(kIntervalMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder->events().size() >= 6; }, kWaitMs));

    server->killNow();
    ASSERT_TRUE(finished.wait(kWaitMs)) << "playback went on to its end";
    EXPECT_EQ(errors.count(), 1);
    EXPECT_NE(errors.value(0).value(0).toString().indexOf("JACK server has stopped"), -1)
        << errors.value(0).value(0).toString().toStdString();

    recorder.reset();
    server.reset();
    startServer();
    engine.selectOutput(defaultOutput(listOutputs()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder->connected(); }, kWaitMs));
    playAndWait(engine, "e");
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorder->events().size() >= 3; }, kWaitMs))
        << "instrument, Note On, Note Off on the new server";
    EXPECT_EQ(errors.count(), 1);
}

TEST_F(JackMidiTiming, APortThatIsGoneFailsToOpenWithAText) {
    JackMidiOutput output({OutputChoice::Kind::MidiPort, "JACK", "nobody:in", "nobody:in (JACK)"});
    EXPECT_FALSE(output.open());
    EXPECT_NE(output.errorText().find("nobody:in is no longer available"), std::string::npos)
        << output.errorText();
    EXPECT_EQ(output.send(tonewick::playback::midi::kNoteOn), JackMidiOutput::kNotOpen);
}

TEST(JackMidiWithoutServer, OpenFailsWithATextAndSendsNothing) {
    const std::string previous = std::getenv("JACK_DEFAULT_SERVER") != nullptr
                                     ? std::getenv("JACK_DEFAULT_SERVER")
                                     : std::string();
    setenv("JACK_DEFAULT_SERVER", "tonewick-test-no-such-server", 1);
    JackMidiOutput output({OutputChoice::Kind::MidiPort, "JACK", "synth:in", "synth:in (JACK)"});
    EXPECT_FALSE(output.open());
    EXPECT_NE(output.errorText().find("No JACK server"), std::string::npos) << output.errorText();
    EXPECT_EQ(output.send(tonewick::playback::midi::kNoteOn), JackMidiOutput::kNotOpen);
    output.close();
    setenv("JACK_DEFAULT_SERVER", previous.c_str(), 1);
}

} // namespace
