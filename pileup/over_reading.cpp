#include "pileup/over_reading.h"

#include "callsigns/characters.h"
#include "copy/capital.h"
#include "copy/copy_check.h"

#include <algorithm>
#include <array>

namespace tonewick::pileup {

namespace {

using callsigns::allDigits;
using callsigns::isDigit;

// Words an operator sends around the calls and the exchange.
constexpr std::array<std::string_view, 14> kFillers = {
    "DE", "TEST", "K", "KN", "R", "RR", "PSE", "BK", "FD", "SST", "CWT", "QSO", "NR", "CL"};

// An RST (599, 5NN, 57N), a Field Day class (3A, 12D) or a number is no call.
bool looksLikeExchange(std::string_view word) {
    const bool rst =
        word.size() == 3 && word[0] >= '1' && word[0] <= '5' &&
        std::ranges::all_of(word.substr(1), [](char c) { return isDigit(c) || c == 'N'; });
    const bool fieldDayClass = word.size() >= 2 && word.size() <= 3 &&
                               callsigns::isCapital(word.back()) &&
                               std::all_of(word.begin(), word.end() - 1, isDigit);
    return rst || fieldDayClass || allDigits(word);
}

// Longer than any call, even with a portable ending.
constexpr std::size_t kLongestCallWord = 16;

// Marks one request word; false when the word is none.
bool readRequest(OverReading& reading, const std::string& word, const std::string& previous) {
    if (word == "CQ") {
        reading.cq = true;
    } else if (word == "QRZ" || word == "QRZ?") {
        reading.qrz = true;
    } else if (word == "TU" || word == "TNX" || word == "TKS") {
        reading.thanks = true;
    } else if (word == "?" && previous == "NR") {
        reading.number = true;
    } else if (word == "?" || word == "AGN" || word == "AGN?" || word == "RPT") {
        reading.again = true;
    } else if (word == "NR?") {
        reading.number = true;
    } else if (word == "QRS") {
        reading.slower = true;
    } else if (word == "B4") {
        reading.before = true;
    } else {
        return std::ranges::find(kFillers, word) != kFillers.end();
    }
    return true;
}

// Whether pattern, '?' standing for any run of characters, matches the whole of call: the
// usual table of which prefixes of the two match, a row per character of the pattern.
bool wildcardMatch(std::string_view pattern, std::string_view call) {
    std::vector<char> row(call.size() + 1, 0);
    row[0] = 1;
    for (const char p : pattern) {
        std::vector<char> next(call.size() + 1, 0);
        next[0] = p == '?' && row[0];
        for (std::size_t j = 1; j <= call.size(); ++j) {
            next[j] = p == '?' ? static_cast<char>(row[j] || next[j - 1])
                               : static_cast<char>(row[j - 1] && p == call[j - 1]);
        }
        row = std::move(next);
    }
    return row[call.size()] != 0;
}

int editsBetween(std::string_view a, std::string_view b) {
    const copy::CopyCheck check = copy::checkCopy(a, b);
    return static_cast<int>(check.marks.size()) - check.right;
}

} // namespace

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words(1);
    for (const char c : text) {
        if (c == ' ') {
            if (!words.back().empty()) {
                words.emplace_back();
            }
        } else {
            words.back().push_back(copy::toCapital(c));
        }
    }
    if (words.back().empty()) {
        words.pop_back();
    }
    return words;
}

bool mayBeCall(std::string_view word) {
    if (word.size() > kLongestCallWord) {
        return false;
    }
    if (word.find('?') != std::string::npos) {
        return word.size() > 1;
    }
    return word.size() >= 3 && std::ranges::any_of(word, callsigns::isCapital) &&
           std::ranges::any_of(word, isDigit) && !looksLikeExchange(word);
}

OverReading readOver(std::string_view text, std::string_view myCall) {
    OverReading reading;
    reading.words = wordsOf(text);
    const std::string mine = wordsOf(myCall).empty() ? std::string() : wordsOf(myCall).front();
    std::string previous;
    bool callFound = false;
    for (const std::string& word : reading.words) {
        if (!mine.empty() && word == mine) {
            reading.myCall = true;
        } else if (!readRequest(reading, word, previous)) {
            if (!callFound && mayBeCall(word)) {
                reading.call = word;
                callFound = true;
            } else {
                ++reading.otherWords;
                reading.wordsAfterCall += callFound ? 1 : 0;
            }
        }
        previous = word;
    }
    return reading;
}

std::optional<int> callCloseness(std::string_view heard, std::string_view call) {
    if (heard.empty() || call.empty()) {
        return std::nullopt;
    }
    if (heard == call) {
        return 0;
    }
    if (heard.find('?') != std::string_view::npos) {
        if (!wildcardMatch(heard, call)) {
            return std::nullopt;
        }
        const auto fixed =
            static_cast<int>(std::ranges::count_if(heard, [](char c) { return c != '?'; }));
        return 1 + static_cast<int>(call.size()) - fixed;
    }
    const int edits = editsBetween(call, heard);
    if (edits > (static_cast<int>(call.size()) - 1) / 2) {
        return std::nullopt;
    }
    return edits;
}

} // namespace tonewick::pileup
