/*
 * Checks the script that loadFileScript makes from a file's bytes, in which t is a tone tick, a
 * blank a silent tick and f the end mark. Short files are compared with scripts spelled out by
 * hand, which pins down character sets, line breaks and the Ctrl-Z end. Files longer than a chunk
 * are compared with encodeTextToScript on the whole text, so that chunk edges leave no trace. The
 * progress callback doubles as the cancel switch: returning false ends the load with an empty
 * result.
 */
#include "loading/file_script.h"
#include "loading/io_error.h"
#include "loading/text_file.h"
#include "morse/morse_encoder.h"
#include "support/temp_folder.h"

#include "morse/spacing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tonewick::loading::InOutError;
using tonewick::loading::kEncodeChunkBytes;
using tonewick::loading::loadFileScript;
using tonewick::morse::encodeTextToScript;
using tonewick::test::TempFolder;

const auto kAlwaysGoOn = [](double) { return true; };

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

// A unit is two ticks: a dit is "tt", a dah six t's, each followed by two silent ticks. The four
// blanks at the end bring the silence after a letter to six ticks, or three units.
const std::string kS = "tt  tt  tt  " + blanks(4);
const std::string kO = "tttttt  tttttt  tttttt  " + blanks(4);
const std::string kE = "tt  " + blanks(4);
std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

// CR and LF have no code: four silent ticks each.
const std::string kLineBreak = blanks(4) + blanks(4);
// The letter's code is the table's business; here only which byte a file's character becomes.
const std::string kEnye = [] {
    // Drops the end mark, so that the letter can be placed in the middle of an expected script.
    std::string script = encodeTextToScript("\xD1");
    script.pop_back();
    return script;
}();

// A lone D1 is not valid UTF-8 and is read as Windows-1252, while C3 91 is one UTF-8 character;
// both give kEnye. With EF BB BF before a lone D1 the text is not UTF-8 either, so the three mark
// bytes count as characters without a code: 3 x 4 = 12 silent ticks. The name becomes part of the
// test's name, so it may hold only letters and digits.
struct FileCase {
    const char* name;
    std::string bytes;
    std::string script;
};

void PrintTo(const FileCase& fileCase, std::ostream* out) {
    *out << fileCase.name;
}

class LoadFileScript : public testing::TestWithParam<FileCase> {
protected:
    TempFolder folder;
};

TEST_P(LoadFileScript, EncodesEveryByteUpToTheEnd) {
    const std::string name = folder.write("file.txt", GetParam().bytes);
    EXPECT_EQ(loadFileScript(name, kAlwaysGoOn), GetParam().script);
}

// The last byte of a file is encoded too: a file without a final line break plays whole.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadFileScript,
    testing::Values(
        FileCase{"SosCrLf", "SOS\r\n", kS + kO + kS + blanks(4) + blanks(4) + "f"},
        FileCase{"SosWithoutLineBreak", "SOS", kS + kO + kS + "f"}, FileCase{"Empty", "", "f"},
        FileCase{"OneByte", "E", kE + "f"},
        FileCase{"CtrlZInTheMiddle",
                 "EE\x1A"
                 "SOS",
                 kE + kE + "f"},
        FileCase{"CtrlZFirst",
                 "\x1A"
                 "SOS",
                 "f"},
        FileCase{"Windows1252Enye", "\xD1\xF1", kEnye + kEnye + "f"},
        FileCase{"Utf8Enye", "\xC3\x91\xC3\xB1", kEnye + kEnye + "f"},
        FileCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBF\xC3\x91", kEnye + "f"},
        FileCase{"Utf8CharacterWithoutCode", "E\xE2\x86\x92", kE + blanks(4) + "f"},
        FileCase{"Windows1252AfterByteOrderMark", "\xEF\xBB\xBF\xD1", blanks(12) + kEnye + "f"},
        // Every line break sounds as CR LF does, whichever system wrote it.
        FileCase{"CrLfBetweenWords", "E\r\nE", kE + kLineBreak + kE + "f"},
        FileCase{"LfBetweenWords", "E\nE", kE + kLineBreak + kE + "f"},
        FileCase{"CrBetweenWords", "E\rE", kE + kLineBreak + kE + "f"},
        FileCase{"LfAtTheEnd", "SOS\n", kS + kO + kS + kLineBreak + "f"},
        FileCase{"EmptyLinesOfEachKind", "E\n\n\r\r\r\n\r\nE",
                 kE + repeated(kLineBreak, 6) + kE + "f"},
        FileCase{"LfCrIsTwoLineBreaks", "E\n\rE", kE + kLineBreak + kLineBreak + kE + "f"},
        FileCase{"Utf8WithLf", "\xC3\x91\nE", kEnye + kLineBreak + kE + "f"}),
    [](const testing::TestParamInfo<FileCase>& info) { return info.param.name; });

class LoadLargeFile : public testing::Test {
protected:
    static std::string largeText() {
        // Three full chunks and a short one of five bytes. The closing T differs from all the
        // rest, so a lost or misplaced last byte shows in the script.
        std::string text(3 * kEncodeChunkBytes + 5, 'E');
        text.back() = 'T';
        return text;
    }

    // The order matters: name is initialised by writing text into folder, so both must be declared
    // before it.
    TempFolder folder;
    const std::string text = largeText();
    const std::string name = folder.write("large.txt", text);
};

TEST_F(LoadLargeFile, GivesTheSameScriptAsEncodingTheTextAtOnce) {
    EXPECT_EQ(loadFileScript(name, kAlwaysGoOn), encodeTextToScript(text));
}

TEST(LoadSpacedFile, CarriesTheSpacingAcrossChunks) {
    std::string text;
    while (text.size() < kEncodeChunkBytes + 1000) {
        text += "CQ DE EA4XYZ ";
    }
    TempFolder folder;
    const std::string name = folder.write("spaced.txt", text);
    const auto spacing = tonewick::morse::farnsworthSpacing(30, 8);
    const auto script = loadFileScript(name, kAlwaysGoOn, spacing);
    ASSERT_TRUE(script);
    EXPECT_TRUE(*script == encodeTextToScript(text, spacing));
    // Shows that the spacing took effect; if it were ignored on both sides, the comparison above
    // would pass all the same.
    EXPECT_GT(script->size(), encodeTextToScript(text).size());
}

TEST_F(LoadLargeFile, ReportsRisingProgressUpToTheEnd) {
    double last = 0;
    loadFileScript(name, [&](double fraction) {
        EXPECT_GE(fraction, last);
        last = fraction;
        return true;
    });
    // Also fails if the callback is never called, since last would still be 0.
    EXPECT_DOUBLE_EQ(last, 1.0);
}

TEST_F(LoadLargeFile, StopsWhenCancelledWhileEncoding) {
    bool encodingSeen = false;
    const auto cancelHalfWay = [&](double fraction) {
        // Noted before the answer is given, so the call that cancels counts too: a jump from 0.1
        // to 0.6 sets the flag and stops the load.
        encodingSeen = encodingSeen || fraction > 0.2;
        return fraction < 0.5;
    };
    EXPECT_FALSE(loadFileScript(name, cancelHalfWay));
    EXPECT_TRUE(encodingSeen);
}

// The text is encoded a chunk at a time; a line break split between two chunks is still one.
struct ChunkEdgeCase {
    const char* name;
    // With 1, the first chunk is one E short of full and the first of the bytes fills it, so a CR
    // LF is split. With 0, the E's fill the chunk and the bytes open the next one.
    std::size_t tail;  // bytes of the edge's line break left in the first chunk
    const char* bytes; // from there on, as the file holds them
    const char* heard; // the same with every line break as CR LF
};

void PrintTo(const ChunkEdgeCase& edgeCase, std::ostream* out) {
    *out << edgeCase.name;
}

class LineBreakAtAChunkEdge : public testing::TestWithParam<ChunkEdgeCase> {
protected:
    TempFolder folder;
};

TEST_P(LineBreakAtAChunkEdge, IsOneLineBreak) {
    const std::string firstChunk(kEncodeChunkBytes - GetParam().tail, 'E');
    const std::string name = folder.write("edge.txt", firstChunk + GetParam().bytes);
    const auto script = loadFileScript(name, kAlwaysGoOn);
    // Compared whole only when they differ in size, or a failure would print megabytes.
    const std::string expected = encodeTextToScript(firstChunk + GetParam().heard);
    // Stops the test here on an empty result, which the lines below would otherwise dereference.
    ASSERT_TRUE(script.has_value());
    ASSERT_EQ(script->size(), expected.size());
    EXPECT_TRUE(*script == expected);
}

// In the last case the first chunk ends in CR and the next starts with CR LF. These are two line
// breaks: the CR at the edge may join only with an LF directly after it, not with another CR.
INSTANTIATE_TEST_SUITE_P(
    Chunks, LineBreakAtAChunkEdge,
    testing::Values(ChunkEdgeCase{"CrLfSplit", 1, "\r\nT", "\r\nT"},
                    ChunkEdgeCase{"LfFirstInAChunk", 0, "\nT", "\r\nT"},
                    ChunkEdgeCase{"CrLastInAChunkThenCrLf", 1, "\r\r\nT", "\r\n\r\nT"}),
    [](const testing::TestParamInfo<ChunkEdgeCase>& info) { return info.param.name; });

TEST(LoadFileScriptErrors, PassTheFileErrorOn) {
    // A file error leaves as an exception; the empty result is kept for a cancelled load, so a
    // caller can tell the two apart.
    EXPECT_THROW(loadFileScript("", kAlwaysGoOn), InOutError);
}

} // namespace
