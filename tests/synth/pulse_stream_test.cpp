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

TEST(PulseStream, NoServerMeansOneMessageAndNoSound) {
    qputenv("PULSE_SERVER", "unix:/nonexistent/tonewick/native");
    SynthOutput synth(throughPulseAudio());
    EXPECT_FALSE(synth.open());
    EXPECT_NE(synth.errorText().find("no working sound output"), std::string::npos)
        << synth.errorText();
    qunsetenv("PULSE_SERVER");
}

} // namespace
