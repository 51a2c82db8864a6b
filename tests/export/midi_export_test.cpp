#include "export_test_support.h"
#include "file_readers.h"
#include "support/temp_folder.h"

#include "export/midi_file.h"
#include "export/script_export.h"
#include "morse/morse_encoder.h"
#include "playback/script_timeline.h"
#include "playback/short_message.h"

#include <gtest/gtest.h>

namespace {

using tonewick::exporter::ExportSettings;
using tonewick::playback::SoundSettings;
using tonewick::testing::MidiEvent;
using tonewick::testing::qPath;

struct MidiCase {
    const char* name;
    const char* text;
    int tickMs;
    SoundSettings sound;
};

class MidiExportTest : public ::testing::TestWithParam<MidiCase> {
protected:
    tonewick::test::TempFolder folder;
};

std::vector<MidiEvent> expectedEvents(const std::string& script, const ExportSettings& settings) {
    std::vector<MidiEvent> events{{0, {0xFF, 0x51, 0x0F, 0x42, 0x40}}};
    for (const auto& timed : tonewick::playback::scriptTimeline(script, settings.sound)) {
        const auto bytes = tonewick::playback::unpackShortMessage(timed.message);
        events.push_back({static_cast<std::uint64_t>(timed.tick * settings.tickMs),
                          {bytes.bytes.begin(), bytes.bytes.begin() + bytes.size}});
    }
    const auto end = tonewick::playback::scriptTickCount(script) * settings.tickMs;
    events.push_back({static_cast<std::uint64_t>(end), {0xFF, 0x2F}});
    return events;
}

TEST_P(MidiExportTest, HoldsEveryMessageAtItsTicksTime) {
    const MidiCase& c = GetParam();
    const std::string script = tonewick::morse::encodeTextToScript(c.text);
    const ExportSettings settings = tonewick::testing::exportSettings(c.tickMs, c.sound);
    const auto target = folder.path() / "cq.mid";

    ASSERT_TRUE(tonewick::exporter::exportScript(qPath(target), script, settings,
                                                 tonewick::testing::keepGoing));

    const auto midi = tonewick::testing::readMidiFile(target.string());
    EXPECT_EQ(midi.format, 0);
    EXPECT_EQ(midi.trackCount, 1);
    ASSERT_EQ(midi.tracks.size(), 1U);
    // A quarter note of 1000 ticks lasting 1 000 000 µs (the tempo event): 1 ms per tick.
    EXPECT_EQ(midi.division, 1000);
    EXPECT_EQ(midi.tracks[0], expectedEvents(script, settings));
    EXPECT_EQ(tonewick::testing::filesIn(folder.path()), std::vector<std::string>{"cq.mid"});
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, MidiExportTest,
    ::testing::Values(MidiCase{"Fastest", "CQ CQ DE EA4XYZ", 5, {}},
                      MidiCase{"Default", "PARIS PARIS", 48, {}},
                      MidiCase{"SlowestOtherSound", "SOS?", 50, {69, 100, 19, 8, false, {}, {}}},
                      MidiCase{"EmptyScript", "", 48, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MidiExport, LongScriptKeepsExactTimesAcrossLongDeltas) {
    // Word gaps at 50 ms make deltas of more than one byte; a long text makes the track
    // longer than one write.
    std::string text;
    for (int i = 0; i < 2000; ++i) {
        text += "CQ DE EA4XYZ ";
    }
    const std::string script = tonewick::morse::encodeTextToScript(text);
    tonewick::test::TempFolder folder;
    const auto target = folder.path() / "long.midi";
    const ExportSettings settings = tonewick::testing::exportSettings(50);
    ASSERT_TRUE(tonewick::exporter::exportScript(qPath(target), script, settings,
                                                 tonewick::testing::keepGoing));
    EXPECT_EQ(tonewick::testing::readMidiFile(target.string()).tracks.at(0),
              expectedEvents(script, settings));
}

// A MIDI file's own places for tags: the title names the track, the comment is a text event;
// the notes follow as without them.
TEST(MidiExport, TagsGoInAsTheTracksNameAndText) {
    const std::string script = tonewick::morse::encodeTextToScript("K");
    tonewick::test::TempFolder folder;
    const auto target = folder.path() / "tagged.mid";
    ExportSettings settings = tonewick::testing::exportSettings(30);
    settings.tags.title = QStringLiteral("Lesson 5");
    settings.tags.comment = QStringLiteral("20 WPM");
    ASSERT_TRUE(tonewick::exporter::exportScript(qPath(target), script, settings,
                                                 tonewick::testing::keepGoing));
    auto events = tonewick::testing::readMidiFile(target.string()).tracks.at(0);
    const std::vector<MidiEvent> tags{{0, {0xFF, 0x03, 'L', 'e', 's', 's', 'o', 'n', ' ', '5'}},
                                      {0, {0xFF, 0x01, '2', '0', ' ', 'W', 'P', 'M'}}};
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(std::vector<MidiEvent>(events.begin() + 1, events.begin() + 3), tags);
    events.erase(events.begin() + 1, events.begin() + 3);
    EXPECT_EQ(events, expectedEvents(script, settings));
}

} // namespace
