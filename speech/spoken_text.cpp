#include "speech/spoken_text.h"

#include "course/callsign_list.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace tonewick::speech {

namespace {

constexpr std::array<std::string_view, 26> kLetterWords{
    "Alpha",  "Bravo", "Charlie", "Delta",  "Echo",     "Foxtrot", "Golf",   "Hotel",  "India",
    "Juliet", "Kilo",  "Lima",    "Mike",   "November", "Oscar",   "Papa",   "Quebec", "Romeo",
    "Sierra", "Tango", "Uniform", "Victor", "Whiskey",  "X-ray",   "Yankee", "Zulu",
};
constexpr std::array<std::string_view, 10> kDigitWords{
    "Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine",
};
// Punctuation as operators name it when they spell.
constexpr std::array<std::pair<char, std::string_view>, 11> kSignWords{{
    {'/', "Stroke"},
    {'?', "Question mark"},
    {'.', "Full stop"},
    {',', "Comma"},
    {'=', "Break"},
    {'-', "Hyphen"},
    {':', "Colon"},
    {';', "Semicolon"},
    {'(', "Open bracket"},
    {')', "Close bracket"},
    {'"', "Quote"},
}};

bool isAsciiLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool startsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// The number of characters (not bytes) of UTF-8 text.
std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), startsCharacter));
}

std::string capitals(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
    return result;
}

// One character of a spelled item: its spelling word, or the character itself.
std::string spelledCharacter(std::string_view character, Spelling spelling) {
    if (character.size() == 1) {
        if (spelling == Spelling::Letters &&
            (isAsciiLetter(character[0]) || isDigit(character[0]))) {
            return capitals(character);
        }
        const std::string_view word = phoneticWord(character[0]);
        if (!word.empty()) {
            return std::string(word);
        }
    }
    return std::string(character);
}

std::string spelled(std::string_view item, Spelling spelling) {
    std::string result;
    std::size_t at = 0;
    while (at < item.size()) {
        std::size_t end = at + 1;
        while (end < item.size() && !startsCharacter(item[end])) {
            ++end;
        }
        if (!result.empty()) {
            // A comma between spelled characters makes the voice say each apart, as a list.
            result += spelling == Spelling::Letters ? " " : ", ";
        }
        result += spelledCharacter(item.substr(at, end - at), spelling);
        at = end;
    }
    return result;
}

// A callsign is spelled as its owner would spell it on the air.
bool isSpelled(std::string_view word) {
    return characterCount(word) == 1 || course::isCallsign(capitals(word));
}

std::string spokenWord(std::string_view word, const SpokenStyle& style, const Meanings& meanings) {
    if (isSpelled(word)) {
        return spelled(word, style.spelling);
    }
    if (style.sayMeanings) {
        if (const auto found = meanings.find(capitals(word)); found != meanings.end()) {
            return found->second;
        }
    }
    return std::string(word);
}

} // namespace

std::string_view phoneticWord(char character) {
    if (isAsciiLetter(character)) {
        return kLetterWords[static_cast<std::size_t>(
            std::toupper(static_cast<unsigned char>(character)) - 'A')];
    }
    if (isDigit(character)) {
        return kDigitWords[static_cast<std::size_t>(character - '0')];
    }
    for (const auto& [sign, word] : kSignWords) {
        if (sign == character) {
            return word;
        }
    }
    return {};
}

std::string spokenText(std::string_view item, const SpokenStyle& style, const Meanings& meanings) {
    std::string result;
    bool lastSpelled = false;
    std::size_t at = 0;
    while (at < item.size()) {
        const std::size_t start = item.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(item.find_first_of(" \t", start), item.size());
        const std::string_view word = item.substr(start, end - start);
        // A pause around what is spelled, so that a call never runs into the next word.
        if (!result.empty()) {
            result += lastSpelled || isSpelled(word) ? ", " : " ";
        }
        result += spokenWord(word, style, meanings);
        lastSpelled = isSpelled(word);
        at = end;
    }
    return result;
}

} // namespace tonewick::speech
