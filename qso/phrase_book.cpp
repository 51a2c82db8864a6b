#include "qso/phrase_book.h"

#include "callsigns/seeded_draw.h"
#include "callsigns/table_text.h"

#include <algorithm>
#include <array>
#include <functional>

namespace tonewick::qso {

namespace {

constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 3;
constexpr std::string_view kAnyKind = "*";

std::optional<std::set<int>> levelsOf(const std::string& cell) {
    std::set<int> levels;
    for (const std::string& word : callsigns::cellWords(cell)) {
        const int level = callsigns::cellNumber(word, 0);
        if (level < kLowestLevel || level > kHighestLevel) {
            return std::nullopt;
        }
        levels.insert(level);
    }
    return levels.empty() ? std::nullopt : std::optional(levels);
}

// Braces in pairs, each around a name of small letters and '_'.
bool bracesFit(std::string_view text) {
    bool open = false;
    for (const char c : text) {
        if (c == '{' || c == '}') {
            if (open == (c == '{')) {
                return false;
            }
            open = c == '{';
        } else if (open && !((c >= 'a' && c <= 'z') || c == '_')) {
            return false;
        }
    }
    return !open;
}

bool known(const Fill& fill, const std::string& name) {
    const auto value = fill.find(name);
    return value != fill.end() && !value->second.empty();
}

std::string filled(std::string_view text, const Fill& fill) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') {
            result.push_back(text[i]);
            continue;
        }
        const std::size_t close = text.find('}', i);
        result += fill.find(text.substr(i + 1, close - i - 1))->second;
        i = close;
    }
    return result;
}

} // namespace

std::vector<std::string> placeholdersOf(std::string_view text) {
    std::vector<std::string> names;
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            break;
        }
        std::string name(text.substr(open + 1, close - open - 1));
        if (std::ranges::find(names, name) == names.end()) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

PhraseBook PhraseBook::parse(std::string_view text, std::vector<std::string>& problems) {
    PhraseBook book;
    for (const callsigns::TableRow& row : callsigns::tableRows(text)) {
        const auto levels = row.cells.size() == 4 ? levelsOf(row.cells[2]) : std::nullopt;
        if (!levels || row.cells[0].empty() || row.cells[1].empty() || row.cells[3].empty() ||
            !bracesFit(row.cells[3])) {
            problems.push_back("line " + std::to_string(row.line) +
                               ": a kind or '*', an over, its levels (1 to 3) and what is sent, "
                               "each placeholder a name in braces");
            continue;
        }
        book.phrases_.push_back({row.cells[0], row.cells[1], *levels, row.cells[3]});
    }
    return book;
}

std::optional<std::string> PhraseBook::draw(std::string_view kind, std::string_view over, int level,
                                            const Fill& fill, std::mt19937_64& engine) const {
    const auto fits = [&](const Phrase& phrase, std::string_view ofKind, bool atLevel) {
        const auto names = placeholdersOf(phrase.text);
        return phrase.kind == ofKind && phrase.over == over &&
               (!atLevel || phrase.levels.contains(level)) &&
               std::ranges::all_of(names, [&](const std::string& n) { return known(fill, n); });
    };
    // The kind's own lines first, the level's before others.
    const std::array<std::pair<std::string_view, bool>, 4> tries = {
        {{kind, true}, {kAnyKind, true}, {kind, false}, {kAnyKind, false}}};
    for (const auto& [ofKind, atLevel] : tries) {
        std::vector<std::reference_wrapper<const Phrase>> candidates;
        for (const Phrase& phrase : phrases_) {
            if (fits(phrase, ofKind, atLevel)) {
                candidates.emplace_back(phrase);
            }
        }
        if (!candidates.empty()) {
            const Phrase& chosen =
                candidates[callsigns::uniformIndex(engine, candidates.size())].get();
            return filled(chosen.text, fill);
        }
    }
    return std::nullopt;
}

bool PhraseBook::has(std::string_view kind, std::string_view over) const {
    return std::ranges::any_of(phrases_, [&](const Phrase& phrase) {
        return (phrase.kind == kind || phrase.kind == kAnyKind) && phrase.over == over;
    });
}

} // namespace tonewick::qso
