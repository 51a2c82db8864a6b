#include "export_test_support.h"
#include "support/temp_folder.h"

#include "export/script_export.h"
#include "morse/morse_encoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using tonewick::exporter::ExportError;
using tonewick::exporter::ExportSettings;
using tonewick::testing::filesIn;
using tonewick::testing::qPath;

std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string longScript() {
    std::string text;
    for (int i = 0; i < 400; ++i) {
        text += "PARIS ";
    }
    return tonewick::morse::encodeTextToScript(text);
}

class ExportFailureTest : public ::testing::TestWithParam<const char*> {
protected:
    std::filesystem::path target() const { return folder.path() / GetParam(); }

    tonewick::test::TempFolder folder;
};

TEST_P(ExportFailureTest, CancelLeavesNothing) {
    int calls = 0;
    const auto cancelSoon = [&calls](double) { return ++calls < 3; };
    EXPECT_FALSE(tonewick::exporter::exportScript(qPath(target()), longScript(), ExportSettings{},
                                                  cancelSoon));
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(filesIn(folder.path()).empty());
}

TEST_P(ExportFailureTest, CancelKeepsAnOlderFileOfTheName) {
    folder.write(GetParam(), "older export");
    EXPECT_FALSE(tonewick::exporter::exportScript(qPath(target()), longScript(), ExportSettings{},
                                                  [](double) { return false; }));
    EXPECT_EQ(contentOf(target()), "older export");
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{GetParam()});
}

TEST_P(ExportFailureTest, AMissingFolderIsAnError) {
    const auto missing = folder.path() / "no such folder" / GetParam();
    try {
        tonewick::exporter::exportScript(qPath(missing), "tt      f", ExportSettings{},
                                         tonewick::testing::keepGoing);
        FAIL() << "no error";
    } catch (const ExportError& error) {
        EXPECT_NE(std::string(error.what()).find("Cannot write " + missing.string()),
                  std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(filesIn(folder.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportFailureTest,
                         ::testing::Values("out.wav", "out.flac", "out.ogg", "out.mid"));

TEST(ExportFailure, AnUnknownExtensionIsAnError) {
    tonewick::test::TempFolder folder;
    for (const char* name : {"out.aiff", "out", "out.txt"}) {
        EXPECT_THROW(tonewick::exporter::exportScript(qPath(folder.path() / name), "f",
                                                      ExportSettings{},
                                                      tonewick::testing::keepGoing),
                     ExportError)
            << name;
    }
    EXPECT_TRUE(filesIn(folder.path()).empty());
}

// Over 4 GiB a WAV file's length no longer fits its header: refused before anything is
// rendered, not found incomplete hours later.
TEST(ExportFailure, AWavOfMoreThanFourGibibytesIsRefusedAtOnce) {
    tonewick::test::TempFolder folder;
    const std::string sevenHours(7 * 3600 * 20, ' '); // silent ticks of 50 ms
    try {
        tonewick::exporter::exportScript(qPath(folder.path() / "long.wav"), sevenHours + "f",
                                         tonewick::testing::exportSettings(50),
                                         tonewick::testing::keepGoing);
        FAIL() << "no error";
    } catch (const ExportError& error) {
        EXPECT_NE(std::string(error.what())
                      .find("a WAV file holds at most 4,095 MiB and this one "
                            "would take 4,615 MiB"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(filesIn(folder.path()).empty());
}

TEST(ExportFailure, NoSoundfontIsAnErrorAndLeavesNothing) {
    tonewick::test::TempFolder folder;
    ExportSettings settings;
    settings.soundfonts = {(folder.path() / "missing.sf2").string()};
    try {
        tonewick::exporter::exportScript(qPath(folder.path() / "out.wav"), "tt      f", settings,
                                         tonewick::testing::keepGoing);
        FAIL() << "no error";
    } catch (const ExportError& error) {
        EXPECT_NE(std::string(error.what()).find("soundfont"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(filesIn(folder.path()).empty());
}

TEST(ExportFailure, ReplacingAFileKeepsItsPermissions) {
    tonewick::test::TempFolder folder;
    const auto target = folder.path() / "kept.wav";
    folder.write("kept.wav", "older");
    std::filesystem::permissions(target, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_write |
                                             std::filesystem::perms::group_read);
    ASSERT_TRUE(tonewick::exporter::exportScript(qPath(target), "tt      f", ExportSettings{},
                                                 tonewick::testing::keepGoing));
    EXPECT_NE(contentOf(target), "older");
    EXPECT_EQ(std::filesystem::status(target).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

} // namespace
