// Spoken sets rendered to real files and read back: each item's Morse, pause, voice, pause
// and Morse again on the samples the layout gives, the Morse read back by a decoder of the
// tests' own, the voice compared with what espeak-ng itself says, the band on the Morse only.
#include "edge_crossings.h"
#include "envelope_decoder.h"
#include "export_test_support.h"
#include "file_readers.h"
#include "support/temp_folder.h"
#include "tone_analysis.h"

#include "export/script_export.h"
#include "export/segment_stations.h"
#include "export/segment_voices.h"
#include "export/spoken_set_job.h"

#include <espeak-ng/espeak_ng.h>
#include <samplerate.h>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace {

using tonewick::exporter::SpokenItemPlaces;
using tonewick::exporter::SpokenSetLayout;
using tonewick::exporter::SpokenSetRequest;
using tonewick::exporter::StationSegment;
using tonewick::testing::AudioFile;
using tonewick::testing::qPath;

constexpr double kRate = 48000.0;
constexpr float kStep = 1.0F / 32768; // one step of a 16-bit sample
constexpr int kPitch = 600;

// Runs @p work in a fresh child process, where espeak-ng has said nothing yet (what it says
// depends on what it said before in the same process); true when the child succeeded.
bool inFreshProcess(const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What espeak-ng says for @p texts in a fresh process of its own, driven directly, brought to
// the export's rate by libsamplerate's fastest sinc converter, one clip after another.
std::vector<std::vector<float>> espeakItself(const std::vector<std::string>& texts,
                                             const std::filesystem::path& file) {
    const bool made = inFreshProcess([&] {
        static std::vector<float> said;
        espeak_ng_InitializePath(nullptr);
        if (espeak_ng_Initialize(nullptr) != ENS_OK ||
            espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK ||
            espeak_ng_SetVoiceByName("en") != ENS_OK) {
            return false;
        }
        espeak_SetSynthCallback([](short* wave, int count, espeak_EVENT*) {
            for (int i = 0; wave != nullptr && i < count; ++i) {
                said.push_back(float(wave[i]) / 32768.0F);
            }
            return 0;
        });
        std::ofstream out(file, std::ios::binary);
        for (const std::string& text : texts) {
            said.clear();
            espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                 espeakCHARS_UTF8, nullptr, nullptr);
            std::vector<float> at48(std::size_t(double(said.size()) * kRate / 22050.0) + 2);
            SRC_DATA data{};
            data.data_in = said.data();
            data.input_frames = long(said.size());
            data.data_out = at48.data();
            data.output_frames = long(at48.size());
            data.src_ratio = kRate / espeak_ng_GetSampleRate();
            src_simple(&data, SRC_SINC_FASTEST, 1);
            const auto frames = std::uint64_t(data.output_frames_gen);
            out.write(reinterpret_cast<const char*>(&frames), sizeof frames);
            out.write(reinterpret_cast<const char*>(at48.data()), std::streamsize(frames * 4));
        }
        return bool(out);
    });
    std::vector<std::vector<float>> clips;
    std::ifstream in(file, std::ios::binary);
    std::uint64_t frames = 0;
    while (made && in.read(reinterpret_cast<char*>(&frames), sizeof frames)) {
        std::vector<float>& clip = clips.emplace_back(frames);
        in.read(reinterpret_cast<char*>(clip.data()), std::streamsize(frames * 4));
    }
    return clips;
}

class SpokenSetTest : public ::testing::Test {
protected:
    SpokenSetRequest request(const std::string& words) const {
        SpokenSetRequest asked;
        asked.items.source = tonewick::speech::SetSource::TextFile;
        asked.items.path = folder.write("words.txt", words);
        asked.shape.wpm = 25;
        asked.shape.effectiveWpm = 15;
        asked.shape.pitchHz = kPitch;
        return asked;
    }

    SpokenSetLayout prepare(const SpokenSetRequest& asked) const {
        auto layout = tonewick::exporter::prepareSpokenSet(asked, {});
        EXPECT_TRUE(layout.has_value());
        return layout ? std::move(*layout) : SpokenSetLayout{};
    }

    AudioFile render(const std::string& name, const SpokenSetLayout& layout,
                     const tonewick::exporter::ExportSettings& settings = {}) const {
        const auto target = folder.path() / name;
        EXPECT_TRUE(tonewick::exporter::exportTimeline(qPath(target), layout.timeline, settings,
                                                       tonewick::testing::keepGoing));
        return tonewick::testing::readAudioFile(target.string());
    }

    tonewick::test::TempFolder folder;
};

std::int64_t edgeFrames(const StationSegment& morse) {
    tonewick::exporter::ExportTimeline alone;
    alone.segments.push_back(morse);
    return tonewick::exporter::SegmentStations::latencyFrames(alone);
}

// The first sample a Morse part sounds on and the last, its edges included.
std::pair<std::int64_t, std::int64_t> soundingSpan(const StationSegment& morse) {
    return {morse.startSample - edgeFrames(morse),
            morse.startSample + tonewick::exporter::morseSoundFrames(morse) + edgeFrames(morse)};
}

float loudest(const AudioFile& audio, std::int64_t from, std::int64_t to) {
    return tonewick::analysis::peak(
        std::span<const float>(audio.left).subspan(std::size_t(from), std::size_t(to - from)));
}

// The place of each part, written by the child that rendered the file.
void writePlaces(const SpokenSetLayout& layout, const std::filesystem::path& file) {
    std::ofstream out(file);
    for (const SpokenItemPlaces& item : layout.items) {
        out << item.morse.size() << ' ' << item.voice.size();
        for (const StationSegment& morse : item.morse) {
            out << ' ' << morse.startSample;
        }
        for (const auto& voice : item.voice) {
            out << ' ' << voice.begin << ' ' << voice.end;
        }
        out << '\n';
    }
}

SpokenSetLayout readPlaces(const std::filesystem::path& file, const SpokenSetRequest& asked) {
    SpokenSetLayout layout;
    std::ifstream in(file);
    std::size_t morseCount = 0;
    std::size_t voiceCount = 0;
    const auto items = tonewick::speech::setItems(asked.items).items;
    for (std::size_t i = 0; in >> morseCount >> voiceCount; ++i) {
        SpokenItemPlaces& item = layout.items.emplace_back();
        for (std::size_t m = 0; m < morseCount; ++m) {
            StationSegment& morse = item.morse.emplace_back();
            in >> morse.startSample;
            morse.text = items.at(i).morse;
            morse.wpm = asked.shape.wpm;
            morse.effectiveWpm = asked.shape.effectiveWpm;
            morse.pitchHz = kPitch;
        }
        for (std::size_t v = 0; v < voiceCount; ++v) {
            auto& voice = item.voice.emplace_back();
            in >> voice.begin >> voice.end;
        }
    }
    return layout;
}

// Three items rendered in a process of their own: each part on the samples the layout gives,
// silence exactly between them, the Morse read back as the item, the voice what espeak-ng
// itself says for the same texts in the same order, sample for sample.
TEST_F(SpokenSetTest, ThreeItemsSoundMorseSilenceVoiceSilenceMorseOnTheirSamples) {
    const SpokenSetRequest asked = request("K1ABC tnx PARIS\n");
    const auto target = folder.path() / "set.wav";
    const auto places = folder.path() / "places.txt";
    ASSERT_TRUE(inFreshProcess([&] {
        const auto layout = tonewick::exporter::prepareSpokenSet(asked, {});
        writePlaces(*layout, places);
        return tonewick::exporter::exportTimeline(qPath(target), layout->timeline, {},
                                                  tonewick::testing::keepGoing);
    }));
    const AudioFile audio = tonewick::testing::readAudioFile(target.string());
    const SpokenSetLayout layout = readPlaces(places, asked);
    ASSERT_EQ(layout.items.size(), 3U);
    std::vector<std::string> said;
    for (const auto& item : tonewick::speech::setItems(asked.items).items) {
        said.push_back(item.said);
    }
    EXPECT_EQ(said.front(), "Kilo, One, Alpha, Bravo, Charlie");
    const auto reference = espeakItself(said, folder.path() / "reference.f32");
    ASSERT_EQ(reference.size(), 3U);

    const char* const sent[] = {"K1ABC", "TNX", "PARIS"};
    std::int64_t quietFrom = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const SpokenItemPlaces& item = layout.items[i];
        ASSERT_EQ(item.morse.size(), 2U);
        ASSERT_EQ(item.voice.size(), 1U);
        const auto [firstFrom, firstTo] = soundingSpan(item.morse[0]);
        const auto [againFrom, againTo] = soundingSpan(item.morse[1]);
        const auto voice = item.voice[0];
        EXPECT_EQ(loudest(audio, quietFrom, firstFrom), 0.0F) << "silence before item " << i;
        EXPECT_EQ(loudest(audio, firstTo + 1, voice.begin), 0.0F) << "pause of item " << i;
        EXPECT_EQ(loudest(audio, voice.end, againFrom), 0.0F) << "pause of item " << i;
        for (const auto& [from, to] : {soundingSpan(item.morse[0]), soundingSpan(item.morse[1])}) {
            // The first edge rises from its first sample on, below a 16-bit step at first.
            const auto first = std::find_if(audio.left.begin() + from, audio.left.end(),
                                            [](float sample) { return sample != 0.0F; });
            EXPECT_LT(first - audio.left.begin(), from + edgeFrames(item.morse[0]) / 2)
                << "Morse starts, item " << i;
            const std::span<const float> morse(audio.left.data() + from, std::size_t(to - from));
            EXPECT_EQ(tonewick::analysis::decodeKeyedTone(morse, kRate), sent[i]);
        }
        ASSERT_EQ(voice.end - voice.begin, std::int64_t(reference[i].size())) << "item " << i;
        for (std::int64_t k = voice.begin; k < voice.end; ++k) {
            ASSERT_NEAR(audio.left[std::size_t(k)], reference[i][std::size_t(k - voice.begin)],
                        kStep)
                << "item " << i << ", voice sample " << k - voice.begin;
        }
        // Speech, not a tone: most of its energy lies away from the Morse's pitch.
        const std::span<const float> speech(audio.left.data() + voice.begin,
                                            std::size_t(voice.end - voice.begin));
        const double atPitch = tonewick::analysis::componentAmplitude(speech, kPitch, kRate);
        const double power = std::pow(tonewick::analysis::rms(speech), 2.0);
        EXPECT_GT(power, 1e-4) << "item " << i << " is said aloud";
        EXPECT_LT(atPitch * atPitch / 2.0, 0.05 * power) << "item " << i;
        quietFrom = againTo + 1;
    }
    EXPECT_EQ(loudest(audio, quietFrom, std::int64_t(audio.left.size())), 0.0F);
}

// Noise and static sound around the Morse, and the voice is heard clean: sample for sample
// what it is without a band.
TEST_F(SpokenSetTest, TheBandSoundsOnTheMorseNeverOnTheVoice) {
    const SpokenSetLayout layout = prepare(request("CQ DE W1AW"));
    tonewick::exporter::ExportSettings onTheBand;
    onTheBand.sound.band = {.noise = true,
                            .snrDb = 3,
                            .filterHz = 500,
                            .qrn = tonewick::band::Intensity::Heavy,
                            .qrm = tonewick::band::Intensity::Heavy};
    onTheBand.seed = 5;
    const AudioFile clean = render("clean.wav", layout);
    const AudioFile band = render("band.wav", layout, onTheBand);
    ASSERT_EQ(band.left.size(), clean.left.size());
    for (const SpokenItemPlaces& item : layout.items) {
        const auto [from, to] = soundingSpan(item.morse[0]);
        EXPECT_GT(loudest(band, from - 2000, from), 0.01F) << "noise before the Morse";
        for (const auto& voice : item.voice) {
            for (std::int64_t k = voice.begin - 2000; k < voice.end + 2000; ++k) {
                ASSERT_EQ(band.left[std::size_t(k)], clean.left[std::size_t(k)]) << "sample " << k;
            }
        }
    }
}

// Items with a stand-in voice of a known length, for what depends only on the layout.
std::vector<tonewick::exporter::SpokenItem> standInItems(std::size_t count) {
    std::vector<tonewick::exporter::SpokenItem> items;
    for (std::size_t i = 0; i < count; ++i) {
        items.push_back({"T" + std::to_string(i),
                         std::make_shared<std::vector<float>>(24000 + 100 * i, 0.25F)});
    }
    return items;
}

struct ShapeCase {
    const char* name;
    int morseRepeats;
    int voiceRepeats;
    int pauseMs;
    int gapMs;
    bool courtesyTone;
};

class SpokenSetShapes : public ::testing::TestWithParam<ShapeCase> {};

// Every part where the shape puts it: the pauses between the Morse's last element and the
// voice, the voice and the Morse after it, the gap (and the courtesy tone) between items,
// and the band never within a pause's reach of a voice.
TEST_P(SpokenSetShapes, PartsFollowOneAnotherAtTheirPauses) {
    const ShapeCase& c = GetParam();
    tonewick::exporter::SpokenSetShape shape;
    shape.morseRepeats = c.morseRepeats;
    shape.voiceRepeats = c.voiceRepeats;
    shape.pauseMs = c.pauseMs;
    shape.gapMs = c.gapMs;
    shape.courtesyTone = c.courtesyTone;
    const auto layout = tonewick::exporter::spokenSetLayout(standInItems(3), shape);
    const auto ms = [](int value) { return std::int64_t(value) * 48; };
    // The clips that are no item's voice: the courtesy tones, by where they start.
    std::map<std::int64_t, std::int64_t> courtesyTones;
    for (const auto& segment : layout.timeline.segments) {
        if (const auto* clip = std::get_if<tonewick::exporter::ClipSegment>(&segment)) {
            courtesyTones[clip->startSample] = std::int64_t(clip->samples->size());
        }
    }
    for (const SpokenItemPlaces& item : layout.items) {
        for (const auto& voice : item.voice) {
            courtesyTones.erase(voice.begin);
        }
    }
    EXPECT_EQ(courtesyTones.size(), c.courtesyTone ? 2U : 0U);
    std::int64_t lastEnd = -1;
    for (const SpokenItemPlaces& item : layout.items) {
        ASSERT_EQ(item.morse.size(), std::size_t(c.morseRepeats));
        ASSERT_EQ(item.voice.size(), std::size_t(c.voiceRepeats));
        const auto morseEnd = [](const StationSegment& morse) {
            return morse.startSample + tonewick::exporter::morseSoundFrames(morse);
        };
        if (lastEnd >= 0 && c.courtesyTone) {
            const auto tone = courtesyTones.find(lastEnd + ms(c.gapMs));
            ASSERT_NE(tone, courtesyTones.end()) << "a courtesy tone a gap after the item";
            EXPECT_EQ(item.morse[0].startSample, tone->first + tone->second + ms(c.gapMs));
        } else if (lastEnd >= 0) {
            EXPECT_EQ(item.morse[0].startSample - lastEnd, ms(c.gapMs));
        }
        std::int64_t at = morseEnd(item.morse[0]);
        for (const auto& voice : item.voice) {
            EXPECT_EQ(voice.begin - at, ms(c.pauseMs));
            at = voice.end;
        }
        for (std::size_t m = 1; m < item.morse.size(); ++m) {
            EXPECT_EQ(item.morse[m].startSample - at, ms(c.pauseMs));
            at = morseEnd(item.morse[m]);
        }
        lastEnd = at;
        for (const auto& band : layout.timeline.bandSpans) {
            for (const auto& voice : item.voice) {
                EXPECT_TRUE(band.end <= voice.begin - ms(50) || band.begin >= voice.end + ms(50))
                    << "a band span reaches a voice";
            }
        }
    }
    // Segments: each Morse, each voice, each courtesy tone.
    EXPECT_EQ(layout.timeline.segments.size(),
              3 * std::size_t(c.morseRepeats + c.voiceRepeats) + courtesyTones.size());
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SpokenSetShapes,
    ::testing::Values(ShapeCase{"TheFirstStart", 2, 1, 1000, 1000, false},
                      ShapeCase{"MorseOnceThenTheVoice", 1, 1, 1000, 1000, false},
                      ShapeCase{"ShortPausesAndRepeats", 3, 2, 200, 200, false},
                      ShapeCase{"LongPausesAndACourtesyTone", 2, 1, 4000, 2500, true}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// Drawn per item from the seed: within 500 to 900 Hz, the same for the same seed; fixed, every
// item at the one pitch. Measured on the rendered Morse.
TEST_F(SpokenSetTest, EachItemSoundsAtItsPitch) {
    tonewick::exporter::SpokenSetShape shape;
    shape.seed = 42;
    const auto drawn = tonewick::exporter::spokenSetLayout(standInItems(4), shape);
    shape.pitchHz = 750;
    const auto fixed = tonewick::exporter::spokenSetLayout(standInItems(4), shape);
    const AudioFile drawnAudio = render("drawn.wav", drawn);
    const AudioFile fixedAudio = render("fixed.wav", fixed);
    std::set<int> pitches;
    for (std::size_t i = 0; i < 4; ++i) {
        const int pitch = tonewick::exporter::drawnPitchHz(42, i);
        EXPECT_EQ(pitch, tonewick::exporter::drawnPitchHz(42, i));
        EXPECT_GE(pitch, 500);
        EXPECT_LE(pitch, 900);
        pitches.insert(pitch);
        for (const auto& [audio, layout, expected] :
             {std::tuple{&drawnAudio, &drawn, pitch}, std::tuple{&fixedAudio, &fixed, 750}}) {
            const StationSegment& morse = layout->items[i].morse[0];
            ASSERT_EQ(morse.pitchHz, expected);
            // Inside the dah of "T", the item's first element.
            const std::span<const float> dah(audio->left.data() + morse.startSample + 1000, 4000);
            EXPECT_NEAR(tonewick::analysis::estimatePitch(dah, kRate), expected, 2.0) << i;
        }
    }
    EXPECT_GT(pitches.size(), 1U) << "four items drawn at one pitch";
}

} // namespace
