#include "export_test_support.h"
#include "file_readers.h"
#include "support/temp_folder.h"
#include "tone_analysis.h"

#include "export/export_timeline.h"
#include "export/script_export.h"
#include "morse/morse_encoder.h"
#include "playback/synth_output.h"

#include <sndfile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

using tonewick::analysis::estimatePitch;
using tonewick::analysis::rms;
using tonewick::exporter::ExportSettings;
using tonewick::playback::SoundSettings;
using tonewick::testing::AudioFile;
using tonewick::testing::qPath;
using tonewick::testing::readAudioFile;

constexpr std::size_t kBlock = 64; // FluidSynth renders in blocks of this many samples
constexpr int kRate = 48000;

double frequencyOf(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

class AudioExportTest : public ::testing::Test {
protected:
    AudioFile exportAndRead(const std::string& name, const std::string& script,
                            const ExportSettings& settings) {
        const auto target = folder.path() / name;
        EXPECT_TRUE(tonewick::exporter::exportScript(qPath(target), script, settings,
                                                     tonewick::testing::keepGoing));
        return readAudioFile(target.string());
    }

    tonewick::test::TempFolder folder;
};

// What the script says of each tick's interval: the interval that ends with tick n + 1
// sounds when byte n - 1 (counted from 1) is a "t", the player's rule of the lead-in.
bool tickSounds(const std::string& script, std::size_t interval) {
    const std::size_t end = script.find('f');
    return interval >= 2 && interval - 2 < end && script[interval - 2] == 't';
}

std::span<const float> samplesOf(const AudioFile& audio, std::size_t from, std::size_t to) {
    return std::span<const float>(audio.left).subspan(from, to - from);
}

TEST_F(AudioExportTest, EveryTickSoundsAsTheScriptSays) {
    const int tickMs = 48;
    const std::size_t frames = kRate / 1000 * tickMs;
    const std::string script = tonewick::morse::encodeTextToScript("PARIS CQ");
    const AudioFile audio =
        exportAndRead("paris.wav", script, tonewick::testing::exportSettings(tickMs));

    ASSERT_EQ(audio.sampleRate, kRate);
    ASSERT_EQ(audio.channels, 2);
    EXPECT_EQ(audio.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    ASSERT_EQ(static_cast<std::int64_t>(audio.left.size()),
              tonewick::exporter::audioFrameCount(script, tickMs));

    // The first dah of "P" (".--.") sounds on intervals 6 to 11.
    const double steady = rms(samplesOf(audio, 8 * frames, 9 * frames));
    ASSERT_GT(steady, 0.01);
    // The release falls 40 dB within about 7 ms.
    const std::size_t release = 10 * kRate / 1000;
    for (std::size_t tick = 0; tick * frames < audio.left.size(); ++tick) {
        const std::size_t start = tick * frames;
        const std::size_t end = start + frames;
        SCOPED_TRACE("interval " + std::to_string(tick));
        if (tickSounds(script, tick)) {
            EXPECT_GT(rms(samplesOf(audio, start + kBlock, end)), 0.7 * steady);
            EXPECT_GT(rms(samplesOf(audio, end - kBlock, end)), 0.7 * steady) << "lasts to its end";
        } else {
            EXPECT_LT(rms(samplesOf(audio, start + kBlock + release, end)), 0.01 * steady);
        }
    }
}

TEST_F(AudioExportTest, EachToneStartsOnItsTicksSample) {
    const int tickMs = 5;
    const std::size_t frames = kRate / 1000 * tickMs;
    const std::string script = tonewick::morse::encodeTextToScript("CQ DE EA4");
    const AudioFile audio =
        exportAndRead("cq.wav", script, tonewick::testing::exportSettings(tickMs));
    const float threshold = 0.05F * tonewick::analysis::peak(audio.left);

    for (std::size_t tick = 2; tick * frames < audio.left.size(); ++tick) {
        if (!tickSounds(script, tick) || tickSounds(script, tick - 1)) {
            continue;
        }
        const std::size_t onset = tick * frames;
        std::size_t first = onset - frames / 2;
        while (first < onset + frames && std::abs(audio.left[first]) < threshold) {
            ++first;
        }
        EXPECT_GE(first, onset) << "interval " << tick << " sounds early";
        EXPECT_LT(first, onset + kBlock + 8) << "interval " << tick << " sounds late";
    }
}

struct PitchCase {
    int note;
    int velocity;
};

class AudioPitchTest : public AudioExportTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(AudioPitchTest, SoundsTheNoteOfTheSettings) {
    const PitchCase c = GetParam();
    const SoundSettings sound{c.note, c.velocity, 80, 0, false, {}, {}};
    const AudioFile audio = exportAndRead("t.wav", tonewick::morse::encodeTextToScript("T"),
                                          tonewick::testing::exportSettings(48, sound));
    // The dah sounds on intervals 2 to 7.
    const double pitch = estimatePitch(samplesOf(audio, 3 * 2304, 7 * 2304), kRate);
    EXPECT_NEAR(pitch, frequencyOf(c.note), frequencyOf(c.note) * 0.005);
}

INSTANTIATE_TEST_SUITE_P(Notes, AudioPitchTest,
                         ::testing::Values(PitchCase{60, 64}, PitchCase{69, 100},
                                           PitchCase{48, 127}));

class AudioLevelTest : public AudioExportTest, public ::testing::WithParamInterface<double> {};

// The exported tone is the one the built-in synthesizer plays: same soundfont, voice and
// level, the synthesizer level too (FluidSynth takes no more than about +2.2 dB).
TEST_P(AudioLevelTest, SoundsAtTheBuiltInSynthesizersLevel) {
    ExportSettings settings = tonewick::testing::exportSettings(48);
    settings.levelDb = GetParam();
    const AudioFile audio =
        exportAndRead("t.wav", tonewick::morse::encodeTextToScript("T"), settings);
    tonewick::playback::SynthSettings offline;
    offline.withAudio = false;
    tonewick::playback::SynthOutput synth(offline);
    synth.setLevelDb(GetParam());
    ASSERT_TRUE(synth.open()) << synth.errorText();
    synth.send(tonewick::playback::midi::kInstrument);
    synth.send(tonewick::playback::midi::kNoteOn);
    std::vector<float> left(2304 * 4);
    std::vector<float> right(left.size());
    ASSERT_TRUE(synth.render(left, right));

    const double live = rms(std::span<const float>(left).subspan(2304));
    const double exported = rms(samplesOf(audio, 3 * 2304, 6 * 2304));
    EXPECT_NEAR(20 * std::log10(exported / live), 0.0, 0.2) << "dB apart";
}

INSTANTIATE_TEST_SUITE_P(Levels, AudioLevelTest, ::testing::Values(-12.0, 0.0, 2.0, 6.0));

// The click-free tone follows the level all the way, as it does live.
TEST_F(AudioExportTest, TheClickFreeToneFollowsTheSynthesizerLevel) {
    const std::string script = tonewick::morse::encodeTextToScript("T");
    ExportSettings settings = tonewick::testing::exportSettings(48);
    settings.sound.clickFreeTone = true;
    const double plain =
        rms(samplesOf(exportAndRead("0.wav", script, settings), 3 * 2304, 6 * 2304));
    for (const double level : {-20.0, -6.0, 6.0}) {
        settings.levelDb = level;
        const AudioFile audio = exportAndRead("level.wav", script, settings);
        EXPECT_NEAR(20 * std::log10(rms(samplesOf(audio, 3 * 2304, 6 * 2304)) / plain), level, 0.05)
            << level << " dB";
    }
}

// libsndfile rounds floats to 16 bits a little differently for the two formats: one step
// apart at most.
TEST_F(AudioExportTest, FlacHoldsTheSameSamplesAsWav) {
    const std::string script = tonewick::morse::encodeTextToScript("EA4 K");
    const AudioFile wav = exportAndRead("k.wav", script, tonewick::testing::exportSettings(20));
    const AudioFile flac = exportAndRead("k.flac", script, tonewick::testing::exportSettings(20));
    EXPECT_EQ(flac.format, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    ASSERT_EQ(flac.left.size(), wav.left.size());
    float largest = 0;
    for (std::size_t i = 0; i < wav.left.size(); ++i) {
        largest = std::max({largest, std::abs(flac.left[i] - wav.left[i]),
                            std::abs(flac.right[i] - wav.right[i])});
    }
    EXPECT_LE(largest, 1.0F / 32768);
}

TEST_F(AudioExportTest, OggIsVorbisOfTheSameLengthAndPitch) {
    const std::string script = tonewick::morse::encodeTextToScript("T");
    const AudioFile ogg = exportAndRead("t.ogg", script, tonewick::testing::exportSettings(48));
    EXPECT_EQ(ogg.format, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    EXPECT_EQ(ogg.sampleRate, kRate);
    EXPECT_EQ(static_cast<std::int64_t>(ogg.left.size()),
              tonewick::exporter::audioFrameCount(script, 48));
    EXPECT_NEAR(estimatePitch(samplesOf(ogg, 3 * 2304, 7 * 2304), kRate), frequencyOf(60), 1.5);
}

// Files for phones: the lossy codecs decode back to the length written, give or take one of
// their frames, at the tone's pitch and level.
struct LossyCase {
    const char* name;
    int format;
};

class LossyExport : public AudioExportTest, public ::testing::WithParamInterface<LossyCase> {};

TEST_P(LossyExport, DecodesBackToTheSameLengthPitchAndLevel) {
    const std::string script = tonewick::morse::encodeTextToScript("TEST");
    const AudioFile wav = exportAndRead("t.wav", script, tonewick::testing::exportSettings(48));
    const AudioFile lossy = exportAndRead(std::string("t.") + GetParam().name, script,
                                          tonewick::testing::exportSettings(48));
    EXPECT_EQ(lossy.format, GetParam().format);
    EXPECT_EQ(lossy.sampleRate, kRate);
    EXPECT_NEAR(double(lossy.left.size()), double(wav.left.size()), 1152.0);
    // The first dah of "T" sounds on intervals 2 to 7.
    EXPECT_NEAR(estimatePitch(samplesOf(lossy, 3 * 2304, 7 * 2304), kRate), frequencyOf(60), 1.5);
    EXPECT_NEAR(20 * std::log10(rms(samplesOf(lossy, 3 * 2304, 7 * 2304)) /
                                rms(samplesOf(wav, 3 * 2304, 7 * 2304))),
                0.0, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Codecs, LossyExport,
                         ::testing::Values(LossyCase{"mp3",
                                                     SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
                                           LossyCase{"opus", SF_FORMAT_OGG | SF_FORMAT_OPUS}),
                         [](const auto& info) { return std::string(info.param.name); });

class TaggedExport : public AudioExportTest, public ::testing::WithParamInterface<const char*> {};

// A file says what it holds: the tags given come back from every audio format.
TEST_P(TaggedExport, TheFileNamesItsSet) {
    ExportSettings settings = tonewick::testing::exportSettings(30);
    settings.tags.title = QStringLiteral("Lesson 5's last groups");
    settings.tags.comment = QStringLiteral("Lesson 5 \u00b7 20 WPM \u00b7 Tonewick");
    const AudioFile audio = exportAndRead(std::string("tagged.") + GetParam(),
                                          tonewick::morse::encodeTextToScript("K"), settings);
    EXPECT_EQ(audio.title, settings.tags.title.toStdString());
    EXPECT_EQ(audio.comment, settings.tags.comment.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Formats, TaggedExport,
                         ::testing::Values("wav", "flac", "ogg", "mp3", "opus"));

} // namespace
