#include "l10n/output_words.h"
#include "playback/synth_output.h"

#include "synth_render.h"
#include "tone_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace midi = tonewick::playback::midi;
using tonewick::analysis::estimatePitch;
using tonewick::analysis::peak;
using tonewick::analysis::rms;
using tonewick::playback::SynthOutput;
using tonewick::playback::SynthSettings;
using tonewick::testing::SynthRecording;
using tonewick::testing::withAudioDriver;

constexpr double kMiddleC = 261.63;

// Far below the tone (near -6 dBFS) yet above FluidSynth's denormal-level residue.
constexpr double kSilence = 1e-4;

class SynthRender : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(recording.synth().open()) << recording.synth().errorText();
    }
    // EXPECT rather than ASSERT: a refused message is reported, and the test still goes on to its
    // measurements.
    void send(std::uint32_t message) { EXPECT_EQ(recording.synth().send(message), 0U); }

    SynthRecording recording;
};

TEST_F(SynthRender, TheThreeMessagesSoundMiddleCBetweenNoteOnAndNoteOff) {
    send(midi::kInstrument);
    recording.renderMs(100);
    send(midi::kNoteOn);
    recording.renderMs(200);
    send(midi::kNoteOff);
    recording.renderMs(150);
    send(midi::kNoteOn);
    recording.renderMs(60);
    send(midi::kNoteOff);
    recording.renderMs(100);

    // Only the instrument message has been sent by 100 ms, so nothing may sound yet. The notes run
    // from 100 to 300 ms and from 450 to 510 ms. The sounding windows start 5 ms or more after a
    // Note On and the silent ones 20 ms after a Note Off, which leaves out attack and release.
    EXPECT_LT(rms(recording.between(0, 100)), kSilence);
    EXPECT_GT(rms(recording.between(105, 300)), 0.02);
    EXPECT_NEAR(estimatePitch(recording.between(110, 300), SynthRecording::kSampleRate), kMiddleC,
                1.0);
    EXPECT_LT(rms(recording.between(320, 450)), kSilence);
    EXPECT_GT(rms(recording.between(455, 510)), 0.02);
    EXPECT_LT(rms(recording.between(530, 610)), kSilence);
}

TEST_F(SynthRender, TheInstrumentMessageSelectsTheSquareLead) {
    // A square wave's peak is near its RMS (the overshoot at its edges adds some); the piano
    // every channel starts with is far spikier.
    send(midi::kNoteOn);
    recording.renderMs(200);
    send(midi::kNoteOff);
    recording.renderMs(200);
    // Sent only now, because the first note has to sound with the program the channel starts with.
    send(midi::kInstrument);
    send(midi::kNoteOn);
    recording.renderMs(200);

    // Both windows start 50 ms into their note, which begins at 0 and at 400 ms. An ideal square
    // wave has a ratio of 1 and a sine about 1.41, so 1.6 leaves room for overshoot.
    const auto piano = recording.between(50, 200);
    const auto square = recording.between(450, 600);
    EXPECT_GT(peak(piano) / rms(piano), 2.2);
    EXPECT_LT(peak(square) / rms(square), 1.6);
}

TEST_F(SynthRender, NoteEdgesAreEnvelopesNotClicks) {
    send(midi::kInstrument);
    recording.renderMs(50);
    send(midi::kNoteOn);
    recording.renderMs(100);
    send(midi::kNoteOff);
    recording.renderMs(50);

    // A square wave steps at every edge anyway; a click is a step well beyond those, as a
    // tone cut on or off at full amplitude makes (about 1.8 times the largest edge step).
    const float steadyStep = tonewick::analysis::largestStep(recording.between(70, 150));
    EXPECT_LE(tonewick::analysis::largestStep(recording.between(45, 70)), 1.25F * steadyStep);
    EXPECT_LE(tonewick::analysis::largestStep(recording.between(145, 200)), 1.25F * steadyStep);
}

TEST_F(SynthRender, TheDefaultTonePeaksNearMinusSixDecibelsFullScale) {
    // As loud as other Morse programs play (-3 to 0 dBFS), with room left for a level
    // setting and the sound server's mixing.
    send(midi::kInstrument);
    send(midi::kNoteOn);
    recording.renderMs(500);
    send(midi::kNoteOff);
    recording.renderMs(100);

    // Half of full scale is 20 * log10(0.5) = -6.02 dBFS; the tolerance below admits peaks from
    // about 0.45 to 0.56.
    const double peakDbfs = 20.0 * std::log10(peak(recording.samples()));
    std::printf("The default tone peaks at %.1f dBFS\n", peakDbfs);
    EXPECT_NEAR(peakDbfs, -6.0, 1.0);
}

TEST_F(SynthRender, SilentNotesAndForeignMessagesAreHandled) {
    EXPECT_EQ(recording.synth().send(midi::kNoteOff), 0U) << "nothing sounding is no failure";
    EXPECT_EQ(recording.synth().send(0x002000E0), SynthOutput::kUnsupportedMessage);
    EXPECT_FALSE(recording.synth().errorText().empty());
    EXPECT_EQ(tonewick::l10n::outputFailureText(recording.synth().failure()).toStdString(),
              recording.synth().errorText());
}

TEST_F(SynthRender, ReopensAfterClose) {
    // SetUp has opened the synthesizer, so this closes a live one. Nothing was rendered before, so
    // the later note starts at 0 ms.
    recording.synth().close();
    EXPECT_EQ(recording.synth().send(midi::kNoteOn), SynthOutput::kNotOpen);
    ASSERT_TRUE(recording.synth().open());
    send(midi::kInstrument);
    send(midi::kNoteOn);
    recording.renderMs(100);
    EXPECT_GT(rms(recording.between(20, 100)), 0.02);
}

// Settings under which open() must fail, with two fragments the same error text has to contain:
// the plain explanation and the specific cause.
struct FailureCase {
    const char* name;
    SynthSettings settings;
    const char* messagePart;
    const char* fluidDetail;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// bytes.
void PrintTo(const FailureCase& failure, std::ostream* out) {
    *out << failure.name;
}

std::string notASoundfont() {
    const auto path = std::filesystem::temp_directory_path() / "tonewick-not-a-soundfont.sf2";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned.
    std::ofstream(path) << "this is text, not RIFF";
    return path.string();
}

// Leaves the audio driver out, so that the failure comes from the soundfont and not from the
// machine's sound output.
SynthSettings offlineWithSoundfont(const std::string& path) {
    SynthSettings settings;
    settings.soundfonts = {path};
    settings.withAudio = false;
    return settings;
}

class SynthFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SynthFailure, OpenFailsWithAClearMessageAndSendsStaySilent) {
    SynthOutput synth(GetParam().settings);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(synth.open());
    const std::string console = ::testing::internal::GetCapturedStderr();

    EXPECT_NE(synth.errorText().find(GetParam().messagePart), std::string::npos)
        << synth.errorText();
    EXPECT_NE(synth.errorText().find(GetParam().fluidDetail), std::string::npos)
        << synth.errorText();
    // The sentence the window shows is phrased from the code: in English the same, byte for
    // byte, and it stays the open's reason after the sends that follow.
    const std::string phrased = tonewick::l10n::outputFailureText(synth.failure()).toStdString();
    EXPECT_EQ(phrased, synth.errorText());
    EXPECT_EQ(console.find("fluidsynth"), std::string::npos) << "FluidSynth's log: " << console;
    EXPECT_EQ(synth.send(midi::kInstrument), SynthOutput::kNotOpen);
    EXPECT_EQ(synth.send(midi::kNoteOn), SynthOutput::kNotOpen);
    EXPECT_EQ(tonewick::l10n::outputFailureText(synth.failure()).toStdString(), phrased);
    synth.close();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SynthFailure,
    ::testing::Values(FailureCase{"NoSoundfont",
                                  offlineWithSoundfont("/nonexistent/default-GM.sf2"),
                                  "found no General MIDI soundfont", "/nonexistent/default-GM.sf2"},
                      FailureCase{"BrokenSoundfont", offlineWithSoundfont(notASoundfont()),
                                  "could not load the soundfont", "Not a RIFF file"},
                      // Plain words and what to do, not the audio library's own error.
                      FailureCase{"NoAudioDriver", withAudioDriver("no-such-driver"),
                                  "no sound server answered and no sound card could be opened "
                                  "(tried no-such-driver)",
                                  "Start the sound server (PulseAudio or PipeWire), or choose a "
                                  "MIDI port in \"Config\" > \"MIDI-Device\""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
