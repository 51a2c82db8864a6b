#include "edge_crossings.h"
#include "export_test_support.h"
#include "file_readers.h"
#include "support/temp_folder.h"

#include "export/script_export.h"
#include "morse/morse_encoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using tonewick::exporter::ExportSettings;
using tonewick::testing::AudioFile;
using tonewick::testing::qPath;
using tonewick::testing::readAudioFile;

constexpr int kRate = 48000;

class EngineExportTest : public ::testing::Test {
protected:
    std::string exportBytes(const std::string& name, const std::string& script,
                            const ExportSettings& settings) {
        const auto target = folder.path() / name;
        EXPECT_TRUE(tonewick::exporter::exportScript(qPath(target), script, settings,
                                                     tonewick::testing::keepGoing));
        std::ifstream file(target, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    tonewick::test::TempFolder folder;
    const std::string script = tonewick::morse::encodeTextToScript("TEST");
};

ExportSettings allBand(std::uint64_t seed) {
    ExportSettings settings;
    settings.sound.clickFreeTone = true;
    settings.sound.band = {true,
                           5,
                           500,
                           tonewick::band::Fading::Fast,
                           tonewick::band::Intensity::Heavy,
                           tonewick::band::Intensity::Heavy};
    settings.seed = seed;
    return settings;
}

// Band figures that switch nothing on, and a seed, leave the export as it always was.
TEST_F(EngineExportTest, WithoutTheToneOrABandTheExportIsUnchanged) {
    const std::string plain = exportBytes("plain.wav", script, {});
    ExportSettings quiet;
    quiet.sound.tone = {900, 2};
    quiet.sound.band.snrDb = -10;
    quiet.sound.band.filterHz = 2400;
    quiet.seed = 7;
    EXPECT_EQ(exportBytes("quiet.wav", script, quiet), plain);
    EXPECT_NE(exportBytes("noisy.wav", script, allBand(7)), plain);
}

TEST_F(EngineExportTest, TheSameSeedGivesTheSameFileAnotherSeedAnother) {
    const std::string first = exportBytes("a.wav", script, allBand(11));
    EXPECT_EQ(exportBytes("b.wav", script, allBand(11)), first);
    EXPECT_NE(exportBytes("c.wav", script, allBand(12)), first);
}

// The click-free tone passes half amplitude on the tick's own sample as the dah of "T"
// starts and ends: the lead-in tick, then the dah's six ticks.
TEST_F(EngineExportTest, ClickFreeEdgesAreCentredOnTheTicksSample) {
    ExportSettings settings;
    settings.sound.clickFreeTone = true;
    const auto target = folder.path() / "t.wav";
    ASSERT_TRUE(tonewick::exporter::exportScript(qPath(target),
                                                 tonewick::morse::encodeTextToScript("T"), settings,
                                                 tonewick::testing::keepGoing));
    const AudioFile audio = readAudioFile(target.string());
    const int tick = kRate / 1000 * settings.tickMs;
    const auto edges = tonewick::testing::halfAmplitudeCrossings(
        audio.left, settings.sound.tone.pitchHz, kRate, 4 * tick, 4800);
    ASSERT_EQ(edges.rising.size(), 1u);
    ASSERT_EQ(edges.falling.size(), 1u);
    EXPECT_NEAR(edges.rising[0], 2.0 * tick, 1.0);
    EXPECT_NEAR(edges.falling[0], 8.0 * tick, 1.0);
}

} // namespace
