#include "support/pulse_server.h"
#include "tone_analysis.h"

#include "playback/midi_output.h"
#include "playback/synth_output.h"

#include <QThread>

#include <gtest/gtest.h>

namespace {

namespace midi = tonewick::playback::midi;
using tonewick::analysis::findToneRuns;
using tonewick::analysis::peak;
using tonewick::playback::SynthOutput;
using tonewick::playback::SynthSettings;
using tonewick::testing::PulseServer;

constexpr double kRate = 48000.0;

double ms(std::size_t samples) {
    return static_cast<double>(samples) * 1000.0 / kRate;
}

SynthSettings throughPulseAudio() {
    SynthSettings settings;
    settings.audioDrivers = {"pulseaudio"};
    return settings;
}

// The synthesizer's own stream through a real server: the note is heard for as long as it
// was held, and nothing sounds after its Note Off. The queue is held at its length: one
// that grew while the note sounded would lengthen it by up to a tenth (a loaded machine's
// near miss), which the adaptive queue's own tests measure.
TEST(PulseStream, ANoteSoundsThroughTheServerForAsLongAsItIsHeld) {
    PulseServer server;
    ASSERT_TRUE(server.start()) << server.failure().toStdString();
    SynthOutput synth(throughPulseAudio());
    synth.setInteractive(true);
    ASSERT_TRUE(synth.open()) << synth.errorText();
    EXPECT_EQ(synth.audioDriver(), "pulseaudio");
    EXPECT_EQ(synth.send(midi::kInstrument), 0U);
    QThread::msleep(300);
    EXPECT_EQ(synth.send(midi::kNoteOn), 0U);
    QThread::msleep(400);
    EXPECT_EQ(synth.send(midi::kNoteOff), 0U);
    QThread::msleep(300);
    synth.close();
    const std::vector<float> samples = server.stopRecording();

    ASSERT_GT(peak(samples), 0.1F) << "nothing was heard";
    const auto runs =
        findToneRuns(samples, 0.1F * peak(samples), static_cast<std::size_t>(0.0025 * kRate));
    ASSERT_FALSE(runs.empty());
    // From the first sound to the last: the note held, its short release, and a dropout
    // (should the machine have caused one) changes nothing here.
    const double heldMs = ms(runs.back().end - runs.front().begin);
    EXPECT_NEAR(heldMs, 400.0, 60.0);
}

// Closed while a note sounds, as at the program's end or when another output is chosen: the
// synthesizer and its stream go, so the tone ends there and nothing sounds after.
// The queue is held at its length: had it grown while the note sounded, closing would cut
// the longer queue and the tone would be heard shorter by the growth.
TEST(PulseStream, ClosingMidNoteEndsTheTone) {
    PulseServer server;
    ASSERT_TRUE(server.start()) << server.failure().toStdString();
    SynthOutput synth(throughPulseAudio());
    synth.setInteractive(true);
    ASSERT_TRUE(synth.open()) << synth.errorText();
    EXPECT_EQ(synth.send(midi::kInstrument), 0U);
    QThread::msleep(300);
    EXPECT_EQ(synth.send(midi::kNoteOn), 0U);
    QThread::msleep(400);
    synth.close();
    QThread::msleep(400);
    const std::vector<float> samples = server.stopRecording();

    ASSERT_GT(peak(samples), 0.1F) << "nothing was heard";
    const auto runs =
        findToneRuns(samples, 0.1F * peak(samples), static_cast<std::size_t>(0.0025 * kRate));
    ASSERT_FALSE(runs.empty());
    EXPECT_NEAR(ms(runs.back().end - runs.front().begin), 400.0, 60.0);
    EXPECT_GT(ms(samples.size() - runs.back().end), 250.0) << "the tone went on after close";
}

// In plain words, with what to do; none of the audio library's own errors.
TEST(PulseStream, NoServerMeansOneMessageAndNoSound) {
    qputenv("PULSE_SERVER", "unix:/nonexistent/tonewick/native");
    SynthOutput synth(throughPulseAudio());
    EXPECT_FALSE(synth.open());
    EXPECT_NE(synth.errorText().find("no sound server answered"), std::string::npos)
        << synth.errorText();
    EXPECT_NE(synth.errorText().find("Start the sound server"), std::string::npos);
    EXPECT_EQ(synth.errorText().find("pa_"), std::string::npos) << synth.errorText();
    qunsetenv("PULSE_SERVER");
}

// Sends a note of @p heldMs until the synthesizer takes it (it looks for a server again at
// most once a second); false when it has not within @p patienceMs.
bool soundOnceTaken(SynthOutput& synth, int heldMs, int patienceMs) {
    for (int waited = 0; waited < patienceMs; waited += 100) {
        if (synth.send(midi::kNoteOn) == 0) {
            QThread::msleep(static_cast<unsigned long>(heldMs));
            return synth.send(midi::kNoteOff) == 0;
        }
        QThread::msleep(100);
    }
    return false;
}

class ServerEnd : public ::testing::TestWithParam<bool> {};

// A server killed (or stopped) while a note sounds: the synthesizer says the server has
// gone, in words, and once a new one runs it sounds again, without being opened anew.
TEST_P(ServerEnd, TheSynthesizerSaysSoAndSoundsAgainOnceAServerRuns) {
    PulseServer server;
    ASSERT_TRUE(server.start()) << server.failure().toStdString();
    SynthOutput synth(throughPulseAudio());
    ASSERT_TRUE(synth.open()) << synth.errorText();
    EXPECT_EQ(synth.send(midi::kInstrument), 0U);
    QThread::msleep(300);
    EXPECT_EQ(synth.send(midi::kNoteOn), 0U);
    QThread::msleep(200);
    server.end(GetParam());
    QThread::msleep(300);
    EXPECT_EQ(synth.send(midi::kNoteOff), SynthOutput::kServerGone);
    EXPECT_NE(synth.errorText().find("sound server has gone away"), std::string::npos)
        << synth.errorText();
    EXPECT_EQ(synth.send(midi::kNoteOn), SynthOutput::kServerGone);

    ASSERT_TRUE(server.start()) << server.failure().toStdString();
    ASSERT_TRUE(soundOnceTaken(synth, 400, 3000)) << synth.errorText();
    QThread::msleep(300);
    synth.close();
    const std::vector<float> samples = server.stopRecording();
    ASSERT_GT(peak(samples), 0.1F) << "nothing was heard from the new server";
    const auto runs =
        findToneRuns(samples, 0.1F * peak(samples), static_cast<std::size_t>(0.0025 * kRate));
    ASSERT_FALSE(runs.empty());
    EXPECT_NEAR(ms(runs.back().end - runs.front().begin), 400.0, 60.0)
        << "the note of the old server, left on, would sound on";
}

INSTANTIATE_TEST_SUITE_P(KilledOrStopped, ServerEnd, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Killed" : "Stopped"; });

// While nothing sounds the stream rests (nothing rendered, nothing written), and the first
// note after a rest is heard as long as it was held, as far behind its sending as a note
// in a stream that never rested: the rest costs no timing.
// The queue is held at its length, as a keying window holds it: one that grew after a near
// miss of a loaded machine would put the later notes that much later (the adaptive queue's
// own tests measure that).
TEST(PulseStream, ItRestsInSilenceAndTheFirstNoteAfterARestKeepsItsLength) {
    PulseServer server;
    ASSERT_TRUE(server.start()) << server.failure().toStdString();
    SynthOutput synth(throughPulseAudio());
    synth.setInteractive(true);
    ASSERT_TRUE(synth.open()) << synth.errorText();
    EXPECT_EQ(synth.send(midi::kInstrument), 0U);
    QThread::msleep(600);
    const SynthOutput::QueueReport before = synth.queueReport();
    EXPECT_GE(before.rests, 1) << "it went on rendering silence";
    for (int note = 0; note < 3; ++note) {
        EXPECT_EQ(synth.send(midi::kNoteOn), 0U);
        QThread::msleep(60);
        // While it sounds: what the queue holds and the placement, an 8 ms queue or so.
        EXPECT_GT(synth.heardDelayNs(), 5'000'000);
        EXPECT_LT(synth.heardDelayNs(), 25'000'000);
        QThread::msleep(60);
        EXPECT_EQ(synth.send(midi::kNoteOff), 0U);
        QThread::msleep(500);
    }
    EXPECT_GE(synth.queueReport().rests, before.rests + 3) << "no rest between the notes";
    synth.close();
    const std::vector<float> samples = server.stopRecording();
    ASSERT_GT(peak(samples), 0.1F);
    const auto runs =
        findToneRuns(samples, 0.1F * peak(samples), static_cast<std::size_t>(0.0025 * kRate));
    ASSERT_EQ(runs.size(), 3U);
    for (const auto& run : runs) {
        EXPECT_NEAR(ms(run.end - run.begin), 120.0, 25.0);
    }
    // The notes were sent 620 ms apart; each after a rest is heard as far from its sending.
    EXPECT_NEAR(ms(runs[1].begin - runs[0].begin), 620.0, 15.0);
    EXPECT_NEAR(ms(runs[2].begin - runs[1].begin), 620.0, 15.0);
}

} // namespace
