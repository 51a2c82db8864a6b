#include "qso/qso_kind.h"

#include "callsigns/table_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace tonewick::qso {

namespace {

constexpr std::size_t kCells = 8;
constexpr double kShortestPause = 0.2;
constexpr double kLongestPause = 30.0;

std::optional<std::vector<Item>> itemsOf(const std::string& cell) {
    std::vector<Item> items;
    for (const std::string& word : callsigns::cellWords(cell)) {
        const auto item = itemNamed(word);
        if (!item) {
            return std::nullopt;
        }
        items.push_back(*item);
    }
    if (items.empty()) {
        return std::nullopt;
    }
    return items;
}

// The call stage comes first, and something follows it.
bool oversFit(const std::vector<std::string>& overs, std::string_view first) {
    return overs.size() >= 2 && overs.front() == first;
}

std::optional<std::chrono::milliseconds> pauseOf(const std::string& cell) {
    double seconds = 0.0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), seconds);
    if (error != std::errc() || end != cell.data() + cell.size() || seconds < kShortestPause ||
        seconds > kLongestPause) {
        return std::nullopt;
    }
    return std::chrono::milliseconds(std::lround(seconds * 1000.0));
}

std::optional<QsoKind> kindOf(const std::vector<std::string>& cells) {
    QsoKind kind;
    kind.id = cells[0];
    kind.title = cells[1];
    kind.oversCalling = callsigns::cellWords(cells[2]);
    kind.oversAnswering = callsigns::cellWords(cells[3]);
    const auto gives = itemsOf(cells[4]);
    const auto wants = itemsOf(cells[5]);
    const auto pause = pauseOf(cells[7]);
    const bool reading = cells[6] == "by words" || cells[6] == "in order";
    if (kind.id.empty() || kind.title.empty() || !oversFit(kind.oversCalling, "call") ||
        !oversFit(kind.oversAnswering, "answer") || !gives || !wants || !reading || !pause) {
        return std::nullopt;
    }
    kind.partnerGives = *gives;
    kind.learnerGives = *wants;
    kind.reading = cells[6] == "by words" ? Reading::ByWords : Reading::InOrder;
    kind.pause = *pause;
    return kind;
}

} // namespace

bool QsoKind::gives(Item item) const {
    return std::ranges::find(partnerGives, item) != partnerGives.end();
}

bool QsoKind::wants(Item item) const {
    return std::ranges::find(learnerGives, item) != learnerGives.end();
}

std::vector<QsoKind> parseKinds(std::string_view text, std::vector<std::string>& problems) {
    std::vector<QsoKind> kinds;
    for (const callsigns::TableRow& row : callsigns::tableRows(text)) {
        auto kind = row.cells.size() == kCells ? kindOf(row.cells) : std::nullopt;
        if (!kind || std::ranges::find(kinds, kind->id, &QsoKind::id) != kinds.end()) {
            problems.push_back("line " + std::to_string(row.line) +
                               ": a kind, its title, its overs calling and answering (from "
                               "'call' and 'answer'), the items each side gives, 'by words' or "
                               "'in order', and a pause of 0.2 to 30 seconds, once each kind");
            continue;
        }
        kinds.push_back(std::move(*kind));
    }
    return kinds;
}

} // namespace tonewick::qso
