// The user's sound settings at the built-in synthesizer, rendered offline: the pitch of the
// note, the purity of the sine preset, the loudness of velocity and level.
#include "playback/instrument_names.h"
#include "playback/sound_settings.h"
#include "playback/synth_output.h"

#include "synth_render.h"
#include "tone_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using tonewick::analysis::componentAmplitude;
using tonewick::analysis::estimatePitch;
using tonewick::analysis::rms;
using tonewick::playback::instrumentMessages;
using tonewick::playback::noteOffMessage;
using tonewick::playback::noteOnMessage;
using tonewick::playback::SoundSettings;
using tonewick::testing::SynthRecording;

constexpr double kRate = SynthRecording::kSampleRate;

// The General MIDI soundfont's sine preset, at A above middle C.
constexpr SoundSettings kSineA{.note = 69,
                               .velocity = 100,
                               .program = 80,
                               .bank = 8,
                               .clickFreeTone = false,
                               .tone = {},
                               .band = {}};

class SynthSound : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(recording.synth().open()) << recording.synth().errorText();
    }

    // The steady middle of a 400 ms note of @p sound, its instrument selected from
    // @p bankInUse.
    std::vector<float> steadyNote(const SoundSettings& sound, int bankInUse = 0) {
        for (const std::uint32_t message : instrumentMessages(sound, bankInUse)) {
            EXPECT_EQ(recording.synth().send(message), 0U);
        }
        // The note starts where the recording ends, so a test can call this repeatedly: the first
        // note starts at 0 ms, the second at 500.
        const double start = static_cast<double>(recording.samples().size()) * 1000.0 / kRate;
        EXPECT_EQ(recording.synth().send(noteOnMessage(sound)), 0U);
        recording.renderMs(400);
        EXPECT_EQ(recording.synth().send(noteOffMessage(sound)), 0U);
        // Lets the release fade, so that this note's tail stays out of the next one's window.
        recording.renderMs(100);
        const auto steady = recording.between(start + 100, start + 400);
        // Copied, because the span points into the recording's vector, which may move when more is
        // rendered.
        return {steady.begin(), steady.end()};
    }

    // The strongest of harmonics 2 to 6 against the fundamental, in dB.
    static double strongestHarmonicDb(const std::vector<float>& tone, double fundamental) {
        const double base = componentAmplitude(tone, fundamental, kRate);
        double strongest = 0.0;
        for (int harmonic = 2; harmonic <= 6; ++harmonic) {
            strongest =
                std::max(strongest, componentAmplitude(tone, fundamental * harmonic, kRate));
        }
        // A ratio of amplitudes: a harmonic a tenth as strong as the fundamental gives -20 dB. An
        // ideal square wave's third harmonic is a third as strong, about -9.5 dB.
        return 20.0 * std::log10(strongest / base);
    }

    SynthRecording recording;
};

TEST_F(SynthSound, NoteSixtyNineIsConcertA) {
    SoundSettings square = kSineA;
    // The bank alone turns the sine into the square lead; note, velocity and program stay the
    // same.
    square.bank = 0;
    const std::vector<float> lead = steadyNote(square);
    // Silence has no pitch to estimate, so the test stops here if the note did not sound.
    ASSERT_GT(rms(lead), 0.01);
    EXPECT_NEAR(estimatePitch(lead, kRate), 440.0, 1.0);
    // The soundfont's sine loops 100 samples recorded at 44.1 kHz: 441 Hz at its root key,
    // 4 cents sharp, which no ear tells apart.
    const std::vector<float> sine = steadyNote(kSineA);
    ASSERT_GT(rms(sine), 0.01);
    // The tolerance is 5 cents, about 1.27 Hz at 440 Hz, which takes in the loop's 441 Hz.
    EXPECT_NEAR(estimatePitch(sine, kRate), 440.0, 440.0 * (std::exp2(5.0 / 1200) - 1));
}

TEST_F(SynthSound, TheSinePresetHasNoStrongHarmonicsWhereTheSquareLeadHas) {
    const std::vector<float> sine = steadyNote(kSineA);
    SoundSettings square = kSineA;
    square.bank = 0;
    // The sine has just left the channel on bank 8, so that is passed as the bank in use while
    // bank 0 is selected.
    const std::vector<float> lead = steadyNote(square, 8);
    EXPECT_LT(strongestHarmonicDb(sine, 440.0), -30.0);
    // The same measure finds the square lead's odd harmonics.
    EXPECT_GT(strongestHarmonicDb(lead, 440.0), -15.0);
}

TEST_F(SynthSound, AHigherVelocityIsLouder) {
    SoundSettings soft = kSineA;
    soft.velocity = 40;
    const double softRms = rms(steadyNote(soft));
    const double loudRms = rms(steadyNote(kSineA));
    // A factor of 1.5 in RMS is about 3.5 dB.
    EXPECT_GT(loudRms, softRms * 1.5);
}

TEST_F(SynthSound, TheLevelScalesTheOutput) {
    const double full = rms(steadyNote(kSineA));
    // Changed while the synthesizer is open, between two equal notes, so their ratio shows the
    // level alone: -12 dB is a factor of about 0.251.
    recording.synth().setLevelDb(-12.0);
    const double lower = rms(steadyNote(kSineA));
    EXPECT_NEAR(lower / full, std::pow(10.0, -12.0 / 20.0), 0.05);
}

// A plain TEST with its own recordings, because the fixture's SetUp would already have opened the
// synthesizer.
TEST(SynthLevel, ALevelSetBeforeOpeningApplies) {
    SynthRecording quiet;
    quiet.synth().setLevelDb(-20.0);
    ASSERT_TRUE(quiet.synth().open()) << quiet.synth().errorText();
    SynthRecording plain;
    ASSERT_TRUE(plain.synth().open()) << plain.synth().errorText();
    // Both synthesizers get the same messages, so only the level can set them apart. The note is
    // never ended and still sounds throughout the window measured below.
    for (SynthRecording* recording : {&quiet, &plain}) {
        for (const std::uint32_t message : instrumentMessages(kSineA)) {
            recording->synth().send(message);
        }
        recording->synth().send(noteOnMessage(kSineA));
        recording->renderMs(300);
    }
    // -20 dB is a factor of 0.1, so ratios from 0.08 to 0.12 pass.
    EXPECT_NEAR(rms(quiet.between(100, 300)) / rms(plain.between(100, 300)), 0.1, 0.02);
}

TEST(InstrumentNames, TheSoundfontListsItsSineAfterTheGeneralMidiSet) {
    using tonewick::playback::SoundfontPreset;
    const auto presets = tonewick::playback::builtInSynthesizerPresets();
    // ASSERT, because front() on an empty vector is undefined.
    ASSERT_FALSE(presets.empty());
    EXPECT_EQ(presets.front(), (SoundfontPreset{0, 0, "Yamaha Grand Piano"}));
    // The bank comes before the program in the initializer: this is the bank 8, program 80 that
    // kSineA selects.
    EXPECT_NE(std::find(presets.begin(), presets.end(), SoundfontPreset{8, 80, "Sine Wave"}),
              presets.end());
    EXPECT_EQ(tonewick::playback::generalMidiProgramName(80), "Lead 1 (square)");
    // General MIDI programs are numbered 0 to 127 here, so 128 is the first one out of range and
    // has an empty name.
    EXPECT_EQ(tonewick::playback::generalMidiProgramName(128), "");
    // A file that does not exist gives an empty list.
    EXPECT_TRUE(tonewick::playback::soundfontPresets("/nonexistent.sf2").empty());
}

} // namespace
