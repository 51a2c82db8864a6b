#include "morse/morse_encoder.h"

#include "morse/tone_units.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tonewick::morse::encodeTextToScript;
using tonewick::morse::MorseEncoder;
using tonewick::morse::toneLength;

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

std::string toneTextOf(std::string_view text) {
    MorseEncoder encoder;
    encoder.appendText(text);
    return encoder.toneScript();
}

struct ToneCase {
    const char* name;
    std::string text;
    std::string toneText;
};

void PrintTo(const ToneCase& toneCase, std::ostream* out) {
    *out << toneCase.name;
}

class ToneText : public testing::TestWithParam<ToneCase> {};

TEST_P(ToneText, MatchesTheUnits) {
    EXPECT_EQ(toneTextOf(GetParam().text), GetParam().toneText);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, ToneText,
    testing::Values(ToneCase{"E", "E", "tt      "}, ToneCase{"T", "T", "tttttt      "},
                    ToneCase{"LowerA", "a", "tt  tttttt      "},
                    ToneCase{"CapitalA", "A", "tt  tttttt      "},
                    ToneCase{"Zero", "0", "tttttt  tttttt  tttttt  tttttt  tttttt      "},
                    ToneCase{"Blank", " ", blanks(16)}, ToneCase{"TwoBlanks", "  ", blanks(32)},
                    ToneCase{"Hash", "#", blanks(4)}, ToneCase{"Tab", "\t", blanks(4)},
                    ToneCase{"CarriageReturn", "\r", blanks(4)},
                    ToneCase{"LineFeed", "\n", blanks(4)},
                    ToneCase{"Nul", std::string(1, '\0'), blanks(4)},
                    ToneCase{"LowerEnye", "\xF1", "tttttt  tttttt  tt  tttttt  tttttt      "},
                    ToneCase{"CapitalEnye", "\xD1", "tttttt  tttttt  tt  tttttt  tttttt      "},
                    ToneCase{"Comma", ",", "tttttt  tttttt  tt  tt  tttttt  tttttt      "},
                    ToneCase{"WordBetweenLetters", "E E", "tt      " + blanks(16) + "tt      "}),
    [](const testing::TestParamInfo<ToneCase>& info) { return info.param.name; });

TEST(Script, EndsWithOneEndMarkAppendedByTheCaller) {
    EXPECT_EQ(encodeTextToScript("E E"), "tt      " + blanks(16) + "tt      " + "f");
    EXPECT_EQ(encodeTextToScript(""), "f");
}

TEST(Script, EncodingNeverWritesTheEndMark) {
    MorseEncoder encoder;
    for (int byte = 0; byte < 256; ++byte) {
        encoder.encodeChar(static_cast<unsigned char>(byte));
    }
    EXPECT_EQ(encoder.toneScript().find('f'), std::string::npos);
}

TEST(Script, EncodeScriptStartsAfresh) {
    MorseEncoder encoder;
    encoder.encodeScript("T");
    encoder.encodeScript("E");
    EXPECT_EQ(encoder.toneScript(), "tt      f");
}

TEST(FormataS2, NegativeLengthGivesOnlyTheEndOfCharacter) {
    MorseEncoder encoder;
    encoder.curChar = 'T';
    encoder.identifica();
    encoder.curCodeLen = -1;
    encoder.formata_s2();
    EXPECT_EQ(encoder.toneScript(), blanks(4));
}

TEST(FormataS2, WordSpaceTakesOnePassPerCodeByteAndOneForTheTerminator) {
    MorseEncoder encoder;
    encoder.curChar = ' ';
    encoder.identifica();
    encoder.curCodeLen = 0; // one pass only: the terminator is never looked at
    encoder.formata_s2();
    EXPECT_EQ(encoder.toneScript(), blanks(6 + 4));
}

TEST(FormataS2, AnOverlongLengthStopsAtTheTerminator) {
    MorseEncoder encoder;
    encoder.curChar = 'E';
    encoder.identifica();
    encoder.curCodeLen = 50;
    encoder.formata_s2();
    EXPECT_EQ(encoder.toneScript(), "tt      ");
}

TEST(Identifica, StartsFromNoCodeAndReplacesItFromTheTable) {
    MorseEncoder encoder;
    encoder.curChar = '#';
    encoder.identifica();
    EXPECT_STREQ(encoder.curCode, "          ");
    encoder.curChar = 'K';
    encoder.identifica();
    EXPECT_STREQ(encoder.curCode, "-.-");
}

TEST(ToneLength, AgreesWithEncodingForEveryByte) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string text(1, static_cast<char>(byte));
        EXPECT_EQ(toneLength(static_cast<unsigned char>(byte)), toneTextOf(text).size())
            << "byte " << byte;
    }
}

TEST(SharedScript, AScriptHandedOutNeverChanges) {
    MorseEncoder encoder;
    encoder.encodeScript("E");
    const auto handed = encoder.shareScript();
    encoder.appendText("T");
    encoder.finishScript();
    EXPECT_EQ(*handed, "tt      f");
    encoder.clearScript();
    EXPECT_EQ(*handed, "tt      f");
    EXPECT_NE(encoder.shareScript(), handed);
}

TEST(SharedScript, TakeAndAdoptMoveTheScript) {
    MorseEncoder aside;
    aside.encodeScript("T");
    MorseEncoder owner;
    owner.adoptScript(aside.takeScript());
    EXPECT_EQ(owner.toneScript(), "tttttt      f");
    EXPECT_EQ(aside.toneScript(), "");
}

} // namespace
