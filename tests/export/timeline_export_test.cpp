// Timelines of scripts, stations and sound clips rendered to real files and read back: each
// part on its sample, and the parts mixed without moving one another.
#include "edge_crossings.h"
#include "export_test_support.h"
#include "file_readers.h"
#include "support/temp_folder.h"
#include "tone_analysis.h"

#include "band/band_settings.h"
#include "export/export_settings.h"
#include "export/script_export.h"
#include "export/segment_voices.h"
#include "morse/morse_encoder.h"
#include "morse/tone_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using tonewick::exporter::ClipSegment;
using tonewick::exporter::ExportError;
using tonewick::exporter::ExportSettings;
using tonewick::exporter::ExportTimeline;
using tonewick::exporter::ScriptSegment;
using tonewick::exporter::StationSegment;
using tonewick::testing::AudioFile;
using tonewick::testing::qPath;

constexpr int kRate = 48000;
constexpr float kStep = 1.0F / 32768; // one step of a 16-bit sample

class TimelineExportTest : public ::testing::Test {
protected:
    AudioFile render(const std::string& name, const ExportTimeline& timeline,
                     const ExportSettings& settings = {}) {
        const auto target = folder.path() / name;
        EXPECT_TRUE(tonewick::exporter::exportTimeline(qPath(target), timeline, settings,
                                                       tonewick::testing::keepGoing));
        return tonewick::testing::readAudioFile(target.string());
    }

    tonewick::test::TempFolder folder;
};

ScriptSegment script(std::int64_t start, const char* text, double tickMs = 48.0) {
    return {start, std::make_shared<const std::string>(tonewick::morse::encodeTextToScript(text)),
            tickMs};
}

std::shared_ptr<const std::vector<float>> noiseClip(std::size_t frames) {
    auto samples = std::make_shared<std::vector<float>>(frames);
    std::uint32_t state = 12345;
    for (float& sample : *samples) {
        state = state * 1664525U + 1013904223U;
        sample = (static_cast<float>(state >> 8) / float(1 << 24) - 0.5F) * 0.4F;
    }
    return samples;
}

// Where each tone of a station's text begins and ends, by its script and its own tick.
std::pair<std::vector<double>, std::vector<double>> stationEdges(const StationSegment& station) {
    const std::string keyed = tonewick::exporter::stationScript(station);
    const double tickMs = tonewick::exporter::stationTickMs(station.wpm);
    std::vector<double> rising;
    std::vector<double> falling;
    char before = tonewick::morse::kSilentTick;
    for (std::size_t k = 0; k <= keyed.size(); ++k) {
        const char byte = k < keyed.size() ? keyed[k] : tonewick::morse::kEndMark;
        const auto at = double(station.startSample + tonewick::exporter::tickSample(
                                                         static_cast<std::int64_t>(k), tickMs));
        if (byte == tonewick::morse::kToneTick && before != tonewick::morse::kToneTick) {
            rising.push_back(at);
        } else if (byte != tonewick::morse::kToneTick && before == tonewick::morse::kToneTick) {
            falling.push_back(at);
        }
        if (byte == tonewick::morse::kEndMark) {
            break;
        }
        before = byte;
    }
    return {rising, falling};
}

class StationEdges : public TimelineExportTest, public ::testing::WithParamInterface<double> {};

// Any speed, not only whole-millisecond ticks: 44 WPM is a dit of 27.27 ms, 1309.1 samples.
TEST_P(StationEdges, EveryElementIsHalfWayOnItsSample) {
    StationSegment station;
    station.startSample = 7001;
    station.text = "TEST";
    station.wpm = GetParam();
    station.pitchHz = 700;
    const AudioFile audio = render("station.wav", {{station}});
    ASSERT_EQ(static_cast<std::int64_t>(audio.left.size()),
              station.startSample + tonewick::exporter::stationFrameCount(station));
    const auto tick = static_cast<std::size_t>(
        std::lround(tonewick::exporter::stationTickMs(station.wpm) * kRate / 1000));
    // The middle of the first dah, away from both of its edges.
    const auto found = tonewick::testing::halfAmplitudeCrossings(
        audio.left, station.pitchHz, kRate, station.startSample + 3 * tick - 500, 1000);
    const auto [rising, falling] = stationEdges(station);
    ASSERT_EQ(found.rising.size(), rising.size());
    ASSERT_EQ(found.falling.size(), falling.size());
    for (std::size_t i = 0; i < rising.size(); ++i) {
        EXPECT_NEAR(found.rising[i], rising[i], 1.0) << "element " << i << " starts";
        EXPECT_NEAR(found.falling[i], falling[i], 1.0) << "element " << i << " ends";
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, StationEdges, ::testing::Values(12.0, 25.0, 44.0, 70.0));

// More stations than the sound engine's 64 voices, one after another (a set of hundreds of
// items): a voice is taken again once its station has fallen silent, and the last station
// is as exact as the first. More than 64 at once is refused.
TEST_F(TimelineExportTest, StationsOneAfterAnotherMayOutnumberTheVoices) {
    StationSegment station;
    station.text = "T";
    station.wpm = 40;
    station.pitchHz = 650;
    ExportTimeline timeline;
    constexpr std::int64_t kEvery = 6000; // a dah of 90 ms, its edges and a pause
    for (int i = 0; i < 100; ++i) {
        station.startSample = 1000 + i * kEvery;
        timeline.segments.emplace_back(station);
    }
    const AudioFile audio = render("many.wav", timeline);
    for (const StationSegment& placed : {std::get<StationSegment>(timeline.segments.front()),
                                         std::get<StationSegment>(timeline.segments.back())}) {
        const auto from = static_cast<std::size_t>(placed.startSample - 500);
        const auto found = tonewick::testing::halfAmplitudeCrossings(
            std::span<const float>(audio.left).subspan(from, kEvery), placed.pitchHz, kRate, 2000,
            1000);
        const auto [rising, falling] = stationEdges(placed);
        ASSERT_EQ(found.rising.size(), 1U) << "station at " << placed.startSample;
        ASSERT_EQ(found.falling.size(), 1U) << "station at " << placed.startSample;
        EXPECT_NEAR(found.rising[0] + double(from), rising[0], 1.0);
        EXPECT_NEAR(found.falling[0] + double(from), falling[0], 1.0);
    }

    const ExportTimeline crowd{std::vector<tonewick::exporter::TimelineSegment>(65, station)};
    EXPECT_THROW(tonewick::exporter::exportTimeline(qPath(folder.path() / "crowd.wav"), crowd, {},
                                                    tonewick::testing::keepGoing),
                 ExportError);
}

// A longer edge begins further before its sample: a station placed later but with the
// longer edge is keyed first, on its own sample all the same.
TEST_F(TimelineExportTest, EachStationsEdgeIsHalfWayOnItsSampleWhateverItsLength) {
    StationSegment slowEdges;
    slowEdges.startSample = 4000;
    slowEdges.text = "T";
    slowEdges.wpm = 20;
    slowEdges.pitchHz = 500;
    StationSegment quickEdges = slowEdges;
    quickEdges.startSample = 3990;
    quickEdges.pitchHz = 1100;
    quickEdges.riseMs = 1;
    quickEdges.levelDb = -80; // there, but out of the measure
    const AudioFile audio = render("edges.wav", {{quickEdges, slowEdges}});
    const auto found = tonewick::testing::halfAmplitudeCrossings(
        audio.left, slowEdges.pitchHz, kRate, slowEdges.startSample + 2000, 4000);
    const auto [rising, falling] = stationEdges(slowEdges);
    ASSERT_EQ(found.rising.size(), 1U);
    ASSERT_EQ(found.falling.size(), 1U);
    EXPECT_NEAR(found.rising[0], rising[0], 1.0);
    EXPECT_NEAR(found.falling[0], falling[0], 1.0);
}

struct StationLevel {
    double stationDb;
    double synthDb;
};

class StationLevels : public TimelineExportTest,
                      public ::testing::WithParamInterface<StationLevel> {};

// A station's level is its own against the tone's, and follows the synthesizer level as the
// tone does, live and exported alike.
TEST_P(StationLevels, FollowTheSynthesizerLevel) {
    StationSegment station;
    station.text = "T";
    station.wpm = 20;
    station.levelDb = GetParam().stationDb;
    ExportSettings settings;
    settings.levelDb = GetParam().synthDb;
    const AudioFile audio = render("level.wav", {{station}}, settings);
    // The middle of the dah of 180 ms.
    const double steady =
        tonewick::analysis::rms(std::span<const float>(audio.left).subspan(2400, 4800));
    const double expected = tonewick::band::kToneAmplitude / std::sqrt(2.0) *
                            std::pow(10.0, (GetParam().stationDb + GetParam().synthDb) / 20.0);
    EXPECT_NEAR(20.0 * std::log10(steady / expected), 0.0, 0.05) << "dB apart";
}

INSTANTIATE_TEST_SUITE_P(Levels, StationLevels,
                         ::testing::Values(StationLevel{0, 0}, StationLevel{-12, 0},
                                           StationLevel{0, -10}, StationLevel{-6, 6}));

TEST_F(TimelineExportTest, AClipLandsOnItsSampleAsItIs) {
    const auto clip = noiseClip(3000);
    const std::int64_t start = 12345;
    const AudioFile audio = render("clip.wav", {{ClipSegment{start, clip, kRate}}});
    ASSERT_EQ(audio.left.size(), start + clip->size());
    for (std::size_t i = 0; i < audio.left.size(); ++i) {
        const float expected = i < std::size_t(start) ? 0.0F : (*clip)[i - std::size_t(start)];
        ASSERT_NEAR(audio.left[i], expected, kStep) << "sample " << i;
        ASSERT_EQ(audio.right[i], audio.left[i]) << "sample " << i;
    }
}

// Speech comes at its own rate (22,050 Hz from a speech synthesizer): brought to 48 kHz it
// keeps its length and pitch, and starts where it is placed.
TEST_F(TimelineExportTest, AClipAtAnotherRateKeepsItsLengthAndPitch) {
    constexpr int kClipRate = 22050;
    auto tone = std::make_shared<std::vector<float>>(kClipRate);
    for (std::size_t i = 0; i < tone->size(); ++i) {
        (*tone)[i] =
            0.5F * float(std::sin(2.0 * std::numbers::pi * 1000.0 * double(i) / kClipRate));
    }
    const std::int64_t start = 4800;
    const AudioFile audio = render("speech.wav", {{ClipSegment{start, tone, kClipRate}}});
    EXPECT_EQ(static_cast<std::int64_t>(audio.left.size()), start + kRate);
    const std::span<const float> left(audio.left);
    EXPECT_NEAR(tonewick::analysis::estimatePitch(left.subspan(start + 4800, 38400), kRate), 1000.0,
                1.0);
    EXPECT_NEAR(tonewick::analysis::rms(left.subspan(start + 4800, 38400)), 0.5 / std::sqrt(2.0),
                0.01);
    EXPECT_LT(tonewick::analysis::peak(left.subspan(0, start - 100)), 0.001F) << "before its start";
}

// Rendered together, a script, a station and a clip are what each of them is alone, sample
// for sample (give or take the rounding of two 16-bit samples): no part moves another.
TEST_F(TimelineExportTest, PartsMixWithoutMovingOneAnother) {
    StationSegment station;
    station.startSample = 30011;
    station.text = "CQ";
    station.wpm = 33;
    station.pitchHz = 850;
    station.levelDb = -6;
    const ClipSegment clip{52003, noiseClip(9000), kRate};
    const ScriptSegment paris = script(0, "PARIS");
    const AudioFile together = render("all.wav", {{paris, station, clip}});
    const AudioFile scriptAlone = render("script.wav", {{paris}});
    const AudioFile stationAlone = render("station.wav", {{station}});
    const AudioFile clipAlone = render("clip.wav", {{clip}});
    const auto at = [](const AudioFile& audio, std::size_t i) {
        return i < audio.left.size() ? audio.left[i] : 0.0F;
    };
    ASSERT_EQ(together.left.size(),
              std::max({scriptAlone.left.size(), stationAlone.left.size(), clipAlone.left.size()}));
    for (std::size_t i = 0; i < together.left.size(); ++i) {
        const float sum = at(scriptAlone, i) + at(stationAlone, i) + at(clipAlone, i);
        ASSERT_NEAR(together.left[i], sum, 2 * kStep) << "sample " << i;
    }
}

// A spoken set keeps the band to its Morse: noise sounds inside each span (faded in and out
// over 10 ms, as a run is live) and nowhere else, so a clip beside it stays clean.
TEST_F(TimelineExportTest, TheBandSoundsOnlyInsideItsSpans) {
    ExportSettings settings;
    settings.sound.band.noise = true;
    settings.sound.band.snrDb = 0;
    settings.seed = 3;
    const std::int64_t frames = 3 * kRate;
    const ExportTimeline timeline{
        {ClipSegment{0, std::make_shared<std::vector<float>>(frames), kRate}},
        {{kRate / 2, kRate}, {2 * kRate, 5 * kRate / 2}}};
    const AudioFile audio = render("spans.wav", timeline, settings);
    ASSERT_EQ(static_cast<std::int64_t>(audio.left.size()), frames);
    const std::span<const float> left(audio.left);
    const auto level = [&](std::int64_t from, std::int64_t to) {
        return tonewick::analysis::rms(left.subspan(std::size_t(from), std::size_t(to - from)));
    };
    constexpr std::int64_t kRamp = kRate / 100;
    EXPECT_EQ(level(0, kRate / 2), 0.0) << "before the first span";
    EXPECT_GT(level(kRate / 2 + kRamp, kRate), 0.05) << "the first span";
    EXPECT_EQ(level(kRate + kRamp, 2 * kRate), 0.0) << "between the spans";
    EXPECT_GT(level(2 * kRate + kRamp, 5 * kRate / 2), 0.05) << "the second span";
    EXPECT_EQ(level(5 * kRate / 2 + kRamp, frames), 0.0) << "after the last span";
}

// On the synthesizer's 64-sample grid, a script placed later is the same sound moved there;
// a second script after the first sounds its tones in the same 64-sample blocks (a
// synthesizer that has played a note before starts the next one's attack a little sooner).
TEST_F(TimelineExportTest, AScriptPlacedLaterIsTheSameSoundMoved) {
    const std::int64_t shift = 64 * 3000; // 4 s, after the first has ended
    const AudioFile first = render("first.wav", {{script(0, "EA4")}});
    const AudioFile later = render("later.wav", {{script(shift, "EA4")}});
    const AudioFile both = render("both.wav", {{script(0, "EA4"), script(shift, "EA4")}});
    ASSERT_EQ(later.left.size(), first.left.size() + shift);
    for (std::size_t i = 0; i < first.left.size(); ++i) {
        ASSERT_EQ(later.left[i + shift], first.left[i]) << "sample " << i;
    }
    EXPECT_EQ(tonewick::analysis::peak(std::span<const float>(later.left).subspan(0, shift)), 0.0F);
    const auto runs = [&](const AudioFile& audio) {
        const float threshold = 0.05F * tonewick::analysis::peak(first.left);
        return tonewick::analysis::findToneRuns(std::span<const float>(audio.left).subspan(shift),
                                                threshold, 480);
    };
    const auto alone = runs(later);
    const auto second = runs(both);
    ASSERT_EQ(second.size(), alone.size());
    for (std::size_t i = 0; i < alone.size(); ++i) {
        EXPECT_NEAR(double(second[i].begin), double(alone[i].begin), 64.0) << "tone " << i;
        EXPECT_NEAR(double(second[i].end), double(alone[i].end), 64.0) << "tone " << i;
    }
}

// A tick of 600 / 44 ms is 654.5 samples: each tone starts on its tick's sample rounded, give
// or take the synthesizer's own block.
TEST_F(TimelineExportTest, ATickOfAFractionOfAMillisecondKeepsEveryToneOnItsSample) {
    const double tickMs = 600.0 / 44.0;
    const ScriptSegment segment = script(0, "EEEE", tickMs);
    const AudioFile audio = render("e.wav", {{segment}});
    const float threshold = 0.05F * tonewick::analysis::peak(audio.left);
    const std::string& keyed = *segment.script;
    for (std::size_t byte = 0; byte < keyed.size(); ++byte) {
        if (keyed[byte] != tonewick::morse::kToneTick ||
            (byte > 0 && keyed[byte - 1] == tonewick::morse::kToneTick)) {
            continue;
        }
        // Byte k (from 0) sounds from tick k + 2: tick 1 is the lead-in.
        const auto onset = static_cast<std::size_t>(
            tonewick::exporter::tickSample(static_cast<std::int64_t>(byte) + 2, tickMs));
        std::size_t first = onset - 200;
        while (std::abs(audio.left[first]) < threshold) {
            ++first;
        }
        EXPECT_GE(first, onset) << "byte " << byte;
        EXPECT_LT(first, onset + 64 + 8) << "byte " << byte;
    }
}

TEST_F(TimelineExportTest, WhatCannotBePlayedIsAnErrorAndWritesNothing) {
    StationSegment slow;
    slow.wpm = 0;
    const ExportTimeline cases[] = {
        {{script(-1, "E")}},
        {{script(0, "E", 0.0)}},
        {{slow}},
        {{ClipSegment{0, noiseClip(10), 0}}},
    };
    for (const ExportTimeline& timeline : cases) {
        EXPECT_THROW(tonewick::exporter::exportTimeline(qPath(folder.path() / "bad.wav"), timeline,
                                                        {}, tonewick::testing::keepGoing),
                     ExportError);
    }
    EXPECT_TRUE(tonewick::testing::filesIn(folder.path()).empty());
}

TEST_F(TimelineExportTest, AMidiFileTakesScriptsOnly) {
    StationSegment station;
    station.text = "CQ";
    EXPECT_THROW(tonewick::exporter::exportTimeline(qPath(folder.path() / "x.mid"),
                                                    {{script(0, "E"), station}}, {},
                                                    tonewick::testing::keepGoing),
                 ExportError);
    EXPECT_TRUE(tonewick::testing::filesIn(folder.path()).empty());
}

// Two scripts in one MIDI file: the second's notes on its own ticks, from its own start.
TEST_F(TimelineExportTest, AMidiFileHoldsEachScriptAtItsTime) {
    const auto target = folder.path() / "two.mid";
    ASSERT_TRUE(tonewick::exporter::exportTimeline(
        qPath(target), {{script(0, "E", 20), script(48 * 1000, "E", 30)}}, {},
        tonewick::testing::keepGoing));
    std::vector<std::uint64_t> noteTimes;
    const auto file = tonewick::testing::readMidiFile(target.string());
    for (const auto& event : file.tracks.at(0)) {
        if ((event.bytes.at(0) & 0xF0) == 0x90) {
            noteTimes.push_back(event.time);
        }
    }
    // "E" is "tt  ": Note On on tick 2, Note Off on tick 4.
    EXPECT_EQ(noteTimes, (std::vector<std::uint64_t>{40, 80, 1060, 1120}));
}

} // namespace
