#include "callsigns/prefix_table.h"

#include "callsigns/call_parts.h"
#include "callsigns/characters.h"
#include "callsigns/table_text.h"

#include <algorithm>
#include <array>

namespace tonewick::callsigns {

namespace {

constexpr std::array<std::string_view, 6> kContinents = {"NA", "SA", "EU", "AF", "AS", "OC"};
constexpr int kHighestCqZone = 40;
constexpr int kHighestItuZone = 90;
// The longest literal area key tried, such as "VY0".
constexpr std::size_t kLongestAreaKey = 4;

bool sameKind(char a, char b) {
    return isDigit(a) == isDigit(b);
}

// "AA-AK" as AA, AB, ..., AK; a plain prefix as itself; nothing when the range is malformed.
std::vector<std::string> expandRange(const std::string& token) {
    const auto dash = token.find('-');
    if (dash == std::string::npos) {
        return {token};
    }
    const std::string low = token.substr(0, dash);
    const std::string high = token.substr(dash + 1);
    if (low.empty() || low.size() != high.size()) {
        return {};
    }
    std::size_t differing = low.size();
    for (std::size_t i = 0; i < low.size(); ++i) {
        if (low[i] != high[i]) {
            if (differing != low.size()) {
                return {};
            }
            differing = i;
        }
    }
    if (differing == low.size() || low[differing] > high[differing] ||
        !sameKind(low[differing], high[differing])) {
        return {};
    }
    std::vector<std::string> prefixes;
    for (char c = low[differing]; c <= high[differing]; ++c) {
        std::string prefix = low;
        prefix[differing] = c;
        prefixes.push_back(prefix);
    }
    return prefixes;
}

bool validZone(int zone, int highest) {
    return zone >= 1 && zone <= highest;
}

} // namespace

PrefixTable PrefixTable::parse(std::string_view text) {
    PrefixTable table;
    const std::vector<TableRow> rows = tableRows(text);
    // Countries first, so that an area row may come before or after its country.
    for (const TableRow& row : rows) {
        if (row.cells[0] == "country") {
            table.addCountry(row.line, row.cells);
        }
    }
    for (const TableRow& row : rows) {
        if (row.cells[0] == "area") {
            table.addArea(row.line, row.cells);
        } else if (row.cells[0] == "state") {
            table.addState(row.line, row.cells);
        } else if (row.cells[0] != "country") {
            table.problem(row.line, RowProblem::Code::UnknownRowKind, row.cells[0]);
        }
    }
    for (const auto& [key, area] : table.areas_) {
        for (const std::string& state : area.states) {
            if (!table.states_.contains(state)) {
                table.problems_.push_back({RowProblem::Code::AreaStateMissing,
                                           {},
                                           0,
                                           table.countries_[area.country].id,
                                           state});
            }
        }
    }
    return table;
}

void PrefixTable::problem(int line, RowProblem::Code code, std::string first) {
    problems_.push_back({code, {}, line, std::move(first), {}});
}

void PrefixTable::addCountry(int line, const std::vector<std::string>& cells) {
    if (cells.size() != 7) {
        problem(line, RowProblem::Code::CountryCells);
        return;
    }
    Country country{cells[1], cells[2], cells[3], cellNumber(cells[4], 0), cellNumber(cells[5], 0)};
    if (country.id.empty() || this->country(country.id) != nullptr) {
        problem(line, RowProblem::Code::CountryId);
        return;
    }
    if (std::ranges::find(kContinents, country.continent) == kContinents.end() ||
        !validZone(country.cqZone, kHighestCqZone) ||
        !validZone(country.ituZone, kHighestItuZone)) {
        problem(line, RowProblem::Code::CountryPlace);
        return;
    }
    countries_.push_back(country);
    for (const std::string& token : cellWords(cells[6])) {
        const std::vector<std::string> expanded = expandRange(token);
        if (expanded.empty()) {
            problem(line, RowProblem::Code::NoPrefix, token);
        }
        for (const std::string& prefix : expanded) {
            addPrefix(line, prefix, countries_.size() - 1);
        }
    }
}

void PrefixTable::addPrefix(int line, const std::string& prefix, std::size_t country) {
    if (!prefixes_.emplace(prefix, country).second) {
        problem(line, RowProblem::Code::PrefixTaken, prefix);
        return;
    }
    longestPrefix_ = std::max(longestPrefix_, prefix.size());
}

void PrefixTable::addArea(int line, const std::vector<std::string>& cells) {
    const Country* owner = cells.size() == 6 ? country(cells[1]) : nullptr;
    if (owner == nullptr) {
        problem(line, RowProblem::Code::AreaCells);
        return;
    }
    Area area{static_cast<std::size_t>(owner - countries_.data()), cellNumber(cells[3], 0),
              cellNumber(cells[4], 0), cellWords(cells[5])};
    if (!validZone(area.cqZone, kHighestCqZone) || !validZone(area.ituZone, kHighestItuZone)) {
        problem(line, RowProblem::Code::AreaZones);
        return;
    }
    for (const std::string& key : cellWords(cells[2])) {
        if (!areas_.emplace(AreaKey{area.country, key}, area).second) {
            problems_.push_back({RowProblem::Code::AreaTwice, {}, line, key, owner->id});
        }
    }
}

void PrefixTable::addState(int line, const std::vector<std::string>& cells) {
    if (cells.size() != 5) {
        problem(line, RowProblem::Code::StateCells);
        return;
    }
    StateInfo state{cells[1], cellNumber(cells[2], 0), cellNumber(cells[3], 0),
                    cellWords(cells[4])};
    if (!validZone(state.cqZone, kHighestCqZone) || !validZone(state.ituZone, kHighestItuZone) ||
        state.sections.empty()) {
        problem(line, RowProblem::Code::StateZones);
        return;
    }
    if (!states_.emplace(state.code, state).second) {
        problem(line, RowProblem::Code::StateTwice, state.code);
    }
}

const PrefixTable::Area* PrefixTable::areaOf(std::size_t country, std::string_view located) const {
    for (std::size_t length = std::min(located.size(), kLongestAreaKey); length >= 2; --length) {
        const auto found = areas_.find(AreaKey{country, std::string(located.substr(0, length))});
        if (found != areas_.end()) {
            return &found->second;
        }
    }
    const int digit = callArea(located);
    if (digit < 0) {
        return nullptr;
    }
    const auto found =
        areas_.find(AreaKey{country, std::string(1, static_cast<char>('0' + digit))});
    return found == areas_.end() ? nullptr : &found->second;
}

std::optional<CallLocation> PrefixTable::locate(std::string_view call) const {
    const std::string located = splitCall(call).located;
    for (std::size_t length = std::min(located.size(), longestPrefix_); length > 0; --length) {
        const auto found = prefixes_.find(std::string_view(located).substr(0, length));
        if (found == prefixes_.end()) {
            continue;
        }
        const Country& country = countries_[found->second];
        CallLocation location{country, country.cqZone, country.ituZone, {}};
        if (const Area* area = areaOf(found->second, located)) {
            location.cqZone = area->cqZone;
            location.ituZone = area->ituZone;
            location.states = area->states;
        }
        return location;
    }
    return std::nullopt;
}

const StateInfo* PrefixTable::state(std::string_view code) const {
    const auto found = states_.find(code);
    return found == states_.end() ? nullptr : &found->second;
}

const Country* PrefixTable::country(std::string_view id) const {
    const auto found = std::ranges::find(countries_, id, &Country::id);
    return found == countries_.end() ? nullptr : &*found;
}

bool isWve(const CallLocation& location) {
    return location.country.id == "K" || location.country.id == "VE";
}

} // namespace tonewick::callsigns
