#include "morse/morse_table.h"

#include <array>
#include <string_view>

namespace tonewick::morse {
namespace {

struct Entry {
    unsigned char character;
    const char* code;
};

// Letters and digits as in ITU-R M.1677-1, then the extra letters and marks.
constexpr Entry kEntries[] = {
    {'A', ".-"},    {'B', "-..."},   {'C', "-.-."},    {'D', "-.."},          {'E', "."},
    {'F', "..-."},  {'G', "--."},    {'H', "...."},    {'I', ".."},           {'J', ".---"},
    {'K', "-.-"},   {'L', ".-.."},   {'M', "--"},      {'N', "-."},           {'O', "---"},
    {'P', ".--."},  {'Q', "--.-"},   {'R', ".-."},     {'S', "..."},          {'T', "-"},
    {'U', "..-"},   {'V', "...-"},   {'W', ".--"},     {'X', "-..-"},         {'Y', "-.--"},
    {'Z', "--.."},  {'0', "-----"},  {'1', ".----"},   {'2', "..---"},        {'3', "...--"},
    {'4', "....-"}, {'5', "....."},  {'6', "-...."},   {'7', "--..."},        {'8', "---.."},
    {'9', "----."}, {0xC7, "-.-.."}, {0xD1, "--.--"},  {0xDA, "..--"},        {0xC1, ".-.-"},
    {0xD3, "---."}, {'.', ".-.-.-"}, {',', "--..--"},  {'?', "..--.."},       {'-', "-....-"},
    {'=', "-...-"}, {':', "---..."}, {';', "-.-.-."},  {'(', "-.--."},        {')', "-.--.-"},
    {'/', "-..-."}, {'"', ".-..-."}, {'$', "...-..-"}, {' ', kWordSpaceCode},
};

struct CasePair {
    unsigned char lower;
    unsigned char capital;
};

// The accented letters whose lower-case forms sound like their capitals (ç ñ ú á ó).
constexpr CasePair kAccentedCase[] = {
    {0xE7, 0xC7}, {0xF1, 0xD1}, {0xFA, 0xDA}, {0xE1, 0xC1}, {0xF3, 0xD3},
};

constexpr std::array<const char*, 256> buildTable() {
    std::array<const char*, 256> table{};
    table.fill(kNoCode);
    for (const Entry& entry : kEntries) {
        table[entry.character] = entry.code;
    }
    for (unsigned char letter = 'a'; letter <= 'z'; ++letter) {
        table[letter] = table[letter - 'a' + 'A'];
    }
    for (const CasePair& pair : kAccentedCase) {
        table[pair.lower] = table[pair.capital];
    }
    return table;
}

constexpr std::array<const char*, 256> kTable = buildTable();

} // namespace

const char* codeFor(unsigned char character) {
    return kTable[character];
}

bool hasElements(unsigned char character) {
    const std::string_view code = codeFor(character);
    return !code.empty() && code.find_first_not_of(".-") == std::string_view::npos;
}

} // namespace tonewick::morse
