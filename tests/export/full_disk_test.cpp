// Exports onto a disk that fills: a real tmpfs of a few hundred KiB where the test may mount
// one, else the file-size limit. Every format gives the system's reason and leaves nothing.
#include "export_test_support.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"

#include "export/script_export.h"
#include "export/temp_output.h"
#include "morse/morse_encoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

using tonewick::exporter::ExportError;
using tonewick::testing::filesIn;
using tonewick::testing::qPath;

constexpr std::uint64_t kDiskBytes = 512 * 1024;

// Some 12,000 words: more than the disk holds in every format, MIDI too.
const std::string& longScript() {
    static const std::string script = [] {
        std::string text;
        for (int i = 0; i < 12000; ++i) {
            text += "PARIS ";
        }
        return tonewick::morse::encodeTextToScript(text);
    }();
    return script;
}

class FullDiskTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        std::filesystem::create_directory(diskFolder());
        disk.emplace(diskFolder(), kDiskBytes, tonewick::test::SmallDisk::Fallback::FileSizeLimit);
        std::printf("on %s\n", disk->description().c_str());
    }
    void TearDown() override { disk.reset(); }

    std::filesystem::path diskFolder() const { return folder.path() / "disk"; }

    // The error text of an export to the small disk; empty when there was none.
    std::string exportError(const std::string& name, int tickMs = 5) {
        try {
            tonewick::exporter::exportScript(qPath(diskFolder() / name), longScript(),
                                             tonewick::testing::exportSettings(tickMs),
                                             tonewick::testing::keepGoing);
        } catch (const ExportError& error) {
            return error.what();
        }
        return {};
    }

    std::string fullText() const {
        return tonewick::exporter::systemErrorText(disk->fullError()).toStdString();
    }

    tonewick::test::TempFolder folder;
    std::optional<tonewick::test::SmallDisk> disk;
};

TEST_P(FullDiskTest, TheSystemsReasonAndNothingLeft) {
    if (disk->mounted() && std::string(GetParam()) == "wav") {
        GTEST_SKIP() << "a WAV file is refused before it is written (next test)";
    }
    const std::string name = std::string("out.") + GetParam();
    const std::string error = exportError(name);
    EXPECT_EQ(error, "Cannot write " + (diskFolder() / name).string() + ": " + fullText());
    EXPECT_TRUE(filesIn(diskFolder()).empty());
}

INSTANTIATE_TEST_SUITE_P(Formats, FullDiskTest,
                         ::testing::Values("wav", "flac", "ogg", "mp3", "opus", "mid"));

// A WAV file's size is known before it is written: too large for the disk, it is refused with
// both figures, and nothing is written at all.
TEST_F(FullDiskTest, AWavLargerThanTheDiskIsRefusedBeforeWriting) {
    if (!disk->mounted()) {
        GTEST_SKIP() << "needs a disk of its own, which only root may mount here";
    }
    const std::string error = exportError("long.wav", 5);
    EXPECT_NE(error.find("it would take "), std::string::npos) << error;
    EXPECT_NE(error.find(" MiB and the disk has 0 MiB free"), std::string::npos) << error;
    EXPECT_TRUE(filesIn(diskFolder()).empty());
}

} // namespace
