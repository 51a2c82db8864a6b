#include "morse/morse_table.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace {

using tonewick::morse::codeFor;
using tonewick::morse::kNoCode;

struct TableRow {
    unsigned char character;
    const char* code;
};

// Every row of the character table, capitals and marks; lower case is checked against these.
const TableRow kTableRows[] = {
    {'A', ".-"},    {'B', "-..."},   {'C', "-.-."},    {'D', "-.."},    {'E', "."},
    {'F', "..-."},  {'G', "--."},    {'H', "...."},    {'I', ".."},     {'J', ".---"},
    {'K', "-.-"},   {'L', ".-.."},   {'M', "--"},      {'N', "-."},     {'O', "---"},
    {'P', ".--."},  {'Q', "--.-"},   {'R', ".-."},     {'S', "..."},    {'T', "-"},
    {'U', "..-"},   {'V', "...-"},   {'W', ".--"},     {'X', "-..-"},   {'Y', "-.--"},
    {'Z', "--.."},  {'0', "-----"},  {'1', ".----"},   {'2', "..---"},  {'3', "...--"},
    {'4', "....-"}, {'5', "....."},  {'6', "-...."},   {'7', "--..."},  {'8', "---.."},
    {'9', "----."}, {0xC7, "-.-.."}, {0xD1, "--.--"},  {0xDA, "..--"},  {0xC1, ".-.-"},
    {0xD3, "---."}, {'.', ".-.-.-"}, {',', "--..--"},  {'?', "..--.."}, {'-', "-....-"},
    {'=', "-...-"}, {':', "---..."}, {';', "-.-.-."},  {'(', "-.--."},  {')', "-.--.-"},
    {'/', "-..-."}, {'"', ".-..-."}, {'$', "...-..-"}, {' ', "b"},
};

void PrintTo(const TableRow& row, std::ostream* out) {
    *out << "byte " << int(row.character) << " \"" << row.code << "\"";
}

class CharacterTable : public testing::TestWithParam<TableRow> {};

TEST_P(CharacterTable, GivesTheRowsCode) {
    EXPECT_STREQ(codeFor(GetParam().character), GetParam().code)
        << "byte 0x" << std::hex << int(GetParam().character);
}

INSTANTIATE_TEST_SUITE_P(EveryRow, CharacterTable, testing::ValuesIn(kTableRows));

struct CasePair {
    unsigned char lower;
    unsigned char capital;
};

void PrintTo(const CasePair& pair, std::ostream* out) {
    *out << "byte " << int(pair.lower) << " like " << int(pair.capital);
}

class LowerCase : public testing::TestWithParam<CasePair> {};

TEST_P(LowerCase, SoundsLikeItsCapital) {
    EXPECT_STREQ(codeFor(GetParam().lower), codeFor(GetParam().capital));
}

std::vector<CasePair> lowerCasePairs() {
    std::vector<CasePair> pairs;
    for (unsigned char letter = 'a'; letter <= 'z'; ++letter) {
        pairs.push_back({letter, static_cast<unsigned char>(letter - 'a' + 'A')});
    }
    // ç ñ ú á ó share the codes of Ç Ñ Ú Á Ó.
    for (const CasePair accented :
         {CasePair{0xE7, 0xC7}, CasePair{0xF1, 0xD1}, CasePair{0xFA, 0xDA}, CasePair{0xE1, 0xC1},
          CasePair{0xF3, 0xD3}}) {
        pairs.push_back(accented);
    }
    return pairs;
}

INSTANTIATE_TEST_SUITE_P(LettersAndAccents, LowerCase, testing::ValuesIn(lowerCasePairs()));

TEST(CharacterTable, EveryOtherByteHasNoCode) {
    std::set<unsigned char> listed;
    for (const TableRow& row : kTableRows) {
        listed.insert(row.character);
    }
    for (const CasePair& pair : lowerCasePairs()) {
        listed.insert(pair.lower);
    }
    for (int byte = 0; byte < 256; ++byte) {
        if (!listed.count(static_cast<unsigned char>(byte))) {
            EXPECT_STREQ(codeFor(static_cast<unsigned char>(byte)), kNoCode) << "byte " << byte;
        }
    }
    EXPECT_EQ(std::string(kNoCode), std::string(10, ' '));
}

TEST(CharacterTable, OnlyCharactersWithDitsAndDahsHaveElements) {
    EXPECT_TRUE(tonewick::morse::hasElements('E'));
    EXPECT_TRUE(tonewick::morse::hasElements(0xD1));
    EXPECT_FALSE(tonewick::morse::hasElements(' '));
    EXPECT_FALSE(tonewick::morse::hasElements('#'));
    EXPECT_FALSE(tonewick::morse::hasElements('\n'));
}

TEST(CharacterTable, EnyeIsNoLongerTheComma) {
    EXPECT_STRNE(codeFor(0xD1), codeFor(','));
    EXPECT_STREQ(codeFor(','), "--..--");
}

} // namespace
