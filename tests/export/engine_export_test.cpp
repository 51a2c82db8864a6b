#include "export_test_support.h"
#include "file_readers.h"
#include "support/temp_folder.h"

#include "export/script_export.h"
#include "morse/morse_encoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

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

// The click-free tone's level: the steady tone's phase and amplitude taken from the middle
// of the dah, then each sample divided by the sine where the sine is large. It passes half
// amplitude on the tick's own sample as the dah of "T" starts and ends.
TEST_F(EngineExportTest, ClickFreeEdgesAreCentredOnTheTicksSample) {
    ExportSettings settings;
    settings.sound.clickFreeTone = true;
    const auto target = folder.path() / "t.wav";
    ASSERT_TRUE(tonewick::exporter::exportScript(qPath(target),
                                                 tonewick::morse::encodeTextToScript("T"), settings,
                                                 tonewick::testing::keepGoing));
    const AudioFile audio = readAudioFile(target.string());
    const int tick = kRate / 1000 * settings.tickMs;
    const double omega = 2.0 * std::numbers::pi * settings.sound.tone.pitchHz / kRate;
    double i = 0.0;
    double q = 0.0;
    const int steady = 4 * tick;
    for (int k = steady; k < steady + 4800; ++k) {
        i += audio.left[static_cast<std::size_t>(k)] * std::sin(omega * k);
        q += audio.left[static_cast<std::size_t>(k)] * std::cos(omega * k);
    }
    const double phase = std::atan2(q, i);
    const double amplitude = 2.0 * std::hypot(i, q) / 4800;
    // (sample, level) where the sine is at least 0.7 of its peak.
    std::vector<std::pair<double, double>> levels;
    for (std::size_t k = 0; k < audio.left.size(); ++k) {
        const double sine = std::sin(omega * static_cast<double>(k) + phase);
        if (std::abs(sine) > 0.7) {
            levels.emplace_back(static_cast<double>(k), audio.left[k] / (amplitude * sine));
        }
    }
    const auto crossing = [&](double from, bool rising) {
        for (std::size_t n = 1; n < levels.size(); ++n) {
            const auto [x0, y0] = levels[n - 1];
            const auto [x1, y1] = levels[n];
            if (x0 >= from && (rising ? y0 < 0.5 && y1 >= 0.5 : y0 > 0.5 && y1 <= 0.5)) {
                return x0 + (0.5 - y0) * (x1 - x0) / (y1 - y0);
            }
        }
        return -1.0;
    };
    // The lead-in tick, then the dah's six ticks.
    EXPECT_NEAR(crossing(tick, true), 2.0 * tick, 1.0);
    EXPECT_NEAR(crossing(5.0 * tick, false), 8.0 * tick, 1.0);
}

} // namespace
