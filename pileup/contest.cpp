#include "pileup/contest.h"

#include "callsigns/table_text.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <optional>

namespace tonewick::pileup {

namespace {

using callsigns::cellNumber;
using callsigns::cellWords;

constexpr std::pair<FieldKind, std::string_view> kFieldNames[] = {
    {FieldKind::Rst, "rst"},           {FieldKind::Serial, "serial"},
    {FieldKind::CqZone, "cq-zone"},    {FieldKind::StateOrPower, "state-or-power"},
    {FieldKind::Name, "name"},         {FieldKind::MemberOrLocation, "member-or-location"},
    {FieldKind::Location, "location"}, {FieldKind::FieldDayClass, "fd-class"},
    {FieldKind::Section, "section"},
};

constexpr std::pair<Multiplier, std::string_view> kMultiplierNames[] = {
    {Multiplier::WpxPrefix, "wpx-prefix"},
    {Multiplier::CqZone, "cq-zone"},
    {Multiplier::Country, "country"},
    {Multiplier::OtherSide, "other-side"},
    {Multiplier::Call, "call"},
    {Multiplier::Location, "location"},
};

constexpr std::pair<CallerPool, std::string_view> kPoolNames[] = {
    {CallerPool::Anyone, "anyone"},
    {CallerPool::OtherSide, "other-side"},
    {CallerPool::WithSection, "with-section"},
};

template <typename Value, std::size_t N>
std::optional<Value> named(const std::pair<Value, std::string_view> (&names)[N],
                           std::string_view name) {
    for (const auto& [value, text] : names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<NumberRange> rangeOf(std::string_view word) {
    const auto dash = word.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const NumberRange range{cellNumber(word.substr(0, dash), -1),
                            cellNumber(word.substr(dash + 1), -1)};
    if (range.low < 0 || range.high < range.low) {
        return std::nullopt;
    }
    return range;
}

// "100*3" as three times "100".
std::optional<std::vector<std::string>> weightedWords(const std::string& value) {
    std::vector<std::string> words;
    for (const std::string& word : cellWords(value)) {
        const auto star = word.find('*');
        const int times = star == std::string::npos ? 1 : cellNumber(word.substr(star + 1), 0);
        if (times < 1 || times > 100 || star == 0) {
            return std::nullopt;
        }
        words.insert(words.end(), static_cast<std::size_t>(times), word.substr(0, star));
    }
    return words;
}

std::optional<double> shareOf(const std::string& value) {
    double share = 0.0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), share);
    if (error != std::errc() || end != value.data() + value.size() || share < 0.0 || share > 1.0) {
        return std::nullopt;
    }
    return share;
}

std::optional<PointsRule> pointsOf(const std::string& value) {
    std::vector<int> numbers;
    for (const std::string& word : cellWords(value)) {
        numbers.push_back(cellNumber(word, -1));
    }
    if (std::ranges::any_of(numbers, [](int n) { return n < 0; })) {
        return std::nullopt;
    }
    if (numbers.size() == 1) {
        return PointsRule{false, numbers[0], 0, 0, 0, 0};
    }
    if (numbers.size() == 4) {
        return PointsRule{true, 0, numbers[0], numbers[1], numbers[2], numbers[3]};
    }
    return std::nullopt;
}

std::optional<std::vector<ExchangeField>> exchangeOf(const std::string& value) {
    std::vector<ExchangeField> fields;
    if (value == "none") {
        return fields;
    }
    for (const std::string& word : cellWords(value)) {
        const auto kind = named(kFieldNames, word);
        if (!kind) {
            return std::nullopt;
        }
        fields.push_back({*kind, true});
    }
    return fields.empty() ? std::nullopt : std::optional(fields);
}

// Sets one key of a contest; false when the value is not one the key takes.
using KeySetter = std::function<bool(Contest&, const std::string&)>;

template <typename T> bool assign(T& target, const std::optional<T>& value) {
    if (value) {
        target = *value;
    }
    return value.has_value();
}

bool setUnchecked(Contest& contest, const std::string& value) {
    for (const std::string& word : cellWords(value)) {
        const auto kind = named(kFieldNames, word);
        auto field = std::ranges::find(contest.exchange, kind, &ExchangeField::kind);
        if (!kind || field == contest.exchange.end()) {
            return false;
        }
        field->checked = false;
    }
    return true;
}

bool setMultipliers(Contest& contest, const std::string& value) {
    contest.multipliers.clear();
    if (value == "none") {
        return true;
    }
    for (const std::string& word : cellWords(value)) {
        const auto multiplier = named(kMultiplierNames, word);
        if (!multiplier) {
            return false;
        }
        contest.multipliers.push_back(*multiplier);
    }
    return true;
}

bool setSerials(Contest& contest, const std::string& value) {
    const std::vector<std::string> words = cellWords(value);
    if (words.size() != contest.serials.size()) {
        return false;
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!assign(contest.serials[i], rangeOf(words[i]))) {
            return false;
        }
    }
    return true;
}

bool setText(std::string& target, const std::string& value) {
    target = value;
    return !value.empty();
}

bool setWpm(int& target, const std::string& value) {
    target = cellNumber(value, -1);
    return target >= 5 && target <= 99;
}

const std::map<std::string, KeySetter, std::less<>>& keySetters() {
    static const std::map<std::string, KeySetter, std::less<>> setters = {
        {"title", [](Contest& c, const std::string& v) { return setText(c.title, v); }},
        {"cabrillo", [](Contest& c, const std::string& v) { return setText(c.cabrillo, v); }},
        {"exchange",
         [](Contest& c, const std::string& v) { return assign(c.exchange, exchangeOf(v)); }},
        {"unchecked", setUnchecked},
        {"cq", [](Contest& c, const std::string& v) { return setText(c.cq, v); }},
        {"tu", [](Contest& c, const std::string& v) { return setText(c.tu, v); }},
        {"callers",
         [](Contest& c, const std::string& v) { return assign(c.callers, named(kPoolNames, v)); }},
        {"points", [](Contest& c, const std::string& v) { return assign(c.points, pointsOf(v)); }},
        {"multipliers", setMultipliers},
        {"serials", setSerials},
        {"members",
         [](Contest& c, const std::string& v) { return assign(c.memberShare, shareOf(v)); }},
        {"member-numbers",
         [](Contest& c, const std::string& v) { return assign(c.memberNumbers, rangeOf(v)); }},
        {"powers",
         [](Contest& c, const std::string& v) { return assign(c.powers, weightedWords(v)); }},
        {"transmitters",
         [](Contest& c, const std::string& v) { return assign(c.transmitters, weightedWords(v)); }},
        {"categories",
         [](Contest& c, const std::string& v) { return assign(c.categories, weightedWords(v)); }},
        {"speed-cap", [](Contest& c, const std::string& v) { return setWpm(c.speedCapWpm, v); }},
        {"farnsworth", [](Contest& c, const std::string& v) { return setWpm(c.farnsworthWpm, v); }},
        {"one-caller",
         [](Contest& c, const std::string& v) {
             c.oneCaller = v == "yes";
             return v == "yes" || v == "no";
         }},
        {"pitch-spread",
         [](Contest& c, const std::string& v) {
             c.pitchSpreadHz = cellNumber(v, -1);
             return c.pitchSpreadHz >= 0.0 && c.pitchSpreadHz <= 1000.0;
         }},
    };
    return setters;
}

using callsigns::RowProblem;

// What a contest's fields need before it can draw its callers' exchanges.
std::optional<RowProblem::Code> missingFor(const Contest& contest) {
    if (contest.title.empty() || contest.cq.empty() || contest.tu.empty()) {
        return RowProblem::Code::ContestTexts;
    }
    if (contest.hasField(FieldKind::StateOrPower) && contest.powers.empty()) {
        return RowProblem::Code::ContestPowers;
    }
    if (contest.hasField(FieldKind::MemberOrLocation) && contest.memberShare <= 0.0) {
        return RowProblem::Code::ContestMembers;
    }
    if (contest.hasField(FieldKind::FieldDayClass) &&
        (contest.transmitters.empty() || contest.categories.empty())) {
        return RowProblem::Code::ContestClasses;
    }
    return std::nullopt;
}

class ContestReader {
public:
    ContestTable read(std::string_view text) {
        for (const callsigns::TableRow& row : callsigns::tableRows(text)) {
            readLine(row.line, row.cells.front());
        }
        finish();
        return std::move(table_);
    }

private:
    void problem(int line, RowProblem::Code code, std::string first = {}, std::string second = {}) {
        table_.problems.push_back({code, {}, line, std::move(first), std::move(second)});
    }

    void readLine(int line, const std::string& text) {
        if (text.front() == '[' && text.back() == ']') {
            finish();
            current_.emplace();
            current_->id = text.substr(1, text.size() - 2);
            startLine_ = line;
            return;
        }
        const auto equals = text.find('=');
        if (!current_ || equals == std::string::npos) {
            problem(line, RowProblem::Code::ContestLine);
            return;
        }
        readKey(line, trimmedCopy(text.substr(0, equals)), trimmedCopy(text.substr(equals + 1)));
    }

    void readKey(int line, const std::string& key, const std::string& value) {
        const auto setter = keySetters().find(key);
        if (setter == keySetters().end()) {
            problem(line, RowProblem::Code::UnknownKey, key);
        } else if (!setter->second(*current_, value)) {
            problem(line, RowProblem::Code::BadValue, value, key);
        }
    }

    void finish() {
        if (!current_) {
            return;
        }
        const std::optional<RowProblem::Code> missing = missingFor(*current_);
        if (current_->id.empty() || table_.find(current_->id) != nullptr) {
            problem(startLine_, RowProblem::Code::ContestId);
        } else if (missing) {
            problem(startLine_, *missing, current_->id);
        } else {
            table_.contests.push_back(std::move(*current_));
        }
        current_.reset();
    }

    static std::string trimmedCopy(const std::string& text) {
        const auto words = cellWords(text);
        std::string joined;
        for (const std::string& word : words) {
            joined += (joined.empty() ? "" : " ") + word;
        }
        return joined;
    }

    ContestTable table_;
    std::optional<Contest> current_;
    int startLine_ = 0;
};

} // namespace

std::string_view fieldKindName(FieldKind kind) {
    for (const auto& [value, text] : kFieldNames) {
        if (value == kind) {
            return text;
        }
    }
    return {};
}

bool Contest::hasField(FieldKind kind) const {
    return std::ranges::find(exchange, kind, &ExchangeField::kind) != exchange.end();
}

const Contest* ContestTable::find(std::string_view id) const {
    const auto found = std::ranges::find(contests, id, &Contest::id);
    return found == contests.end() ? nullptr : &*found;
}

ContestTable parseContests(std::string_view text) {
    return ContestReader().read(text);
}

} // namespace tonewick::pileup
