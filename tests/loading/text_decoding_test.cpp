#include "loading/text_decoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tonewick::loading::decodeFileText;
using tonewick::loading::isUtf8;
using tonewick::loading::kUnmappableByte;
using tonewick::loading::utf8OfWindows1252;
using tonewick::loading::windows1252ByteOf;

struct DecodeCase {
    const char* name;
    std::string fileBytes;
    std::string text; // Windows-1252
};

void PrintTo(const DecodeCase& decodeCase, std::ostream* out) {
    *out << decodeCase.name;
}

class DecodeFileText : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeFileText, GivesWindows1252) {
    std::string text = GetParam().fileBytes;
    decodeFileText(text);
    EXPECT_EQ(text, GetParam().text);
}

const std::string kUnmappable(1, static_cast<char>(kUnmappableByte));

INSTANTIATE_TEST_SUITE_P(
    Files, DecodeFileText,
    testing::Values(
        DecodeCase{"Ascii", "SOS\r\n", "SOS\r\n"}, DecodeCase{"Empty", "", ""},
        DecodeCase{"Utf8AccentedCapitals", "\xC3\x91\xC3\x87\xC3\x9A\xC3\x81\xC3\x93",
                   "\xD1\xC7\xDA\xC1\xD3"},
        DecodeCase{"Utf8AfterLongAsciiRun", "ABCDEFGHIJKLMNOPQ\xC3\xB1", "ABCDEFGHIJKLMNOPQ\xF1"},
        DecodeCase{"Utf8HighCharacters", "\xE2\x82\xAC\xE2\x80\x9C\xC5\xA0\xC5\xB8",
                   "\x80\x93\x8A\x9F"},
        DecodeCase{"Utf8WithoutWindows1252Byte",
                   "a\xE2\x86\x92"
                   "b\xF0\x9F\x98\x80",
                   "a" + kUnmappable + "b" + kUnmappable},
        DecodeCase{"Utf8C1Control", "\xC2\x85", kUnmappable},
        DecodeCase{"ByteOrderMarkDropped", "\xEF\xBB\xBFSOS", "SOS"},
        DecodeCase{"ByteOrderMarkAlone", "\xEF\xBB\xBF", ""},
        DecodeCase{"ByteOrderMarkInsideIsNoText", "E\xEF\xBB\xBF", "E" + kUnmappable},
        DecodeCase{"Windows1252Capitals", "\xD1\xC7\xDA\xC1\xD3", "\xD1\xC7\xDA\xC1\xD3"},
        DecodeCase{"ByteOrderMarkThenWindows1252", "\xEF\xBB\xBF\xD1", "\xEF\xBB\xBF\xD1"},
        DecodeCase{"Utf8ThenWindows1252", "\xC3\x91 \xD1", "\xC3\x91 \xD1"},
        DecodeCase{"OverlongSlash", "\xC0\xAF", "\xC0\xAF"},
        DecodeCase{"OverlongThreeBytes", "\xE0\x80\xAF", "\xE0\x80\xAF"},
        DecodeCase{"Surrogate", "\xED\xA0\x80", "\xED\xA0\x80"},
        DecodeCase{"AboveLastCharacter", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},
        DecodeCase{"CutShortAtTheEnd", "E\xC3", "E\xC3"},
        DecodeCase{"LoneContinuationByte", "E\x80", "E\x80"}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

TEST(Windows1252ByteOf, KeepsLatin1AndMapsTheHighCharacters) {
    EXPECT_EQ(windows1252ByteOf(U'A'), 'A');
    EXPECT_EQ(windows1252ByteOf(U'\u00D1'), 0xD1);
    EXPECT_EQ(windows1252ByteOf(U'\u00FF'), 0xFF);
    EXPECT_EQ(windows1252ByteOf(U'\u20AC'), 0x80);
    EXPECT_EQ(windows1252ByteOf(U'\u0178'), 0x9F);
    EXPECT_EQ(windows1252ByteOf(U'\u0081'), kUnmappableByte);
    EXPECT_EQ(windows1252ByteOf(U'\u0100'), kUnmappableByte);
    EXPECT_EQ(windows1252ByteOf(U'\U0010FFFF'), kUnmappableByte);
}

// Every byte with a character comes back from UTF-8 as it went: the two directions agree.
TEST(Utf8OfWindows1252, IsUndoneByDecodingForEveryDefinedByte) {
    std::string all;
    for (int byte = 1; byte < 256; ++byte) {
        if (windows1252ByteOf(static_cast<char32_t>(byte)) != kUnmappableByte || byte >= 0xA0) {
            all += static_cast<char>(byte);
        }
    }
    std::string text = utf8OfWindows1252(all);
    ASSERT_TRUE(isUtf8(text));
    decodeFileText(text);
    EXPECT_EQ(text, all);
    EXPECT_EQ(utf8OfWindows1252("\x80\xD1"), "\xE2\x82\xAC\xC3\x91");
    EXPECT_EQ(utf8OfWindows1252("\x81"), "\xEF\xBF\xBD");
}

TEST(IsUtf8, AcceptsTheLargestCharactersOfEachLength) {
    EXPECT_TRUE(isUtf8("\x7F\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF"));
    EXPECT_FALSE(isUtf8("\xF5\x80\x80\x80"));
    EXPECT_FALSE(isUtf8("\xC1\xBF"));
}

} // namespace
