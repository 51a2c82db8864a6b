// The drills' runs as exports: each item where the sequence puts it, at its own speed, and
// the answer key in the order heard.
#include "forms/drill_exports.h"

#include "export/export_settings.h"
#include "morse/morse_encoder.h"
#include "morse/spacing.h"
#include "playback/script_timeline.h"

#include <gtest/gtest.h>

namespace {

using tonewick::exporter::ScriptSegment;

std::vector<ScriptSegment> scripts(const tonewick::exporter::ExportJob& job) {
    std::vector<ScriptSegment> found;
    for (const auto& segment : job.timeline.segments) {
        found.push_back(std::get<ScriptSegment>(segment));
    }
    return found;
}

// Each item follows the last tick of the one before after the pause, at the speed it had.
TEST(DrillExports, SprintItemsFollowOneAnotherAtTheirOwnSpeeds) {
    std::vector<tonewick::course::SprintItem> items(3);
    items[0].sent = "DL1ABC";
    items[0].wpm = 20;
    items[1].sent = "EA4XYZ";
    items[1].wpm = 22;
    items[2].sent = "K1A";
    items[2].wpm = 20;
    const auto job = tonewick::forms::sprintExport(items, QStringLiteral("Generated callsigns"));
    const auto segments = scripts(job);
    ASSERT_EQ(segments.size(), 3u);
    std::int64_t start = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(segments[i].startSample, start) << "item " << i;
        EXPECT_EQ(segments[i].tickMs, tonewick::morse::tickForWpm(items[i].wpm));
        EXPECT_EQ(*segments[i].script, tonewick::morse::encodeTextToScript(items[i].sent));
        start += tonewick::exporter::tickSample(
                     tonewick::playback::scriptTickCount(*segments[i].script), segments[i].tickMs) +
                 tonewick::exporter::tickSample(1, tonewick::forms::kItemPauseMs);
    }
    EXPECT_EQ(job.answerKey.toStdString(), "Last sprint: 3 items (Generated callsigns)\n\n"
                                           "1. DL1ABC (20.0 WPM)\n"
                                           "2. EA4XYZ (22.0 WPM)\n"
                                           "3. K1A (20.0 WPM)\n");
    EXPECT_EQ(job.tags.title.toStdString(), "The last sprint's items");
}

TEST(DrillExports, RecognitionCharactersInTheOrderAsked) {
    std::vector<tonewick::course::RecognitionAnswer> answers;
    for (const char character : std::string("KMURESNAPTL")) {
        answers.push_back({character, character, std::nullopt, true});
    }
    const auto job = tonewick::forms::recognitionExport(answers, 30);
    const auto segments = scripts(job);
    ASSERT_EQ(segments.size(), answers.size());
    EXPECT_EQ(*segments[4].script, tonewick::morse::encodeTextToScript("E"));
    EXPECT_EQ(segments[4].tickMs, 30);
    EXPECT_EQ(job.answerKey.toStdString(),
              "Last recognition run: 11 characters, 20.0 WPM\n\nK M U R E S N A P T\nL\n");
}

} // namespace
