#include "qso/qso_data.h"

#include "callsigns/table_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace tonewick::qso {

namespace {

// The overs a partner may send whatever the kind, and the placeholders no file fills.
constexpr std::array<std::string_view, 5> kRequestOvers = {"repeat", "again", "who", "gives",
                                                           "also"};
constexpr std::array<std::string_view, 6> kOwnPlaceholders = {"own",        "other",     "greeting",
                                                              "other_name", "other_qth", "items"};

void addProblems(std::vector<std::string>& into, const char* file,
                 const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) {
        into.push_back(std::string(file) + ", " + problem);
    }
}

// The shared tables' problems as the QSO data's lines: the file and the row.
void addProblems(std::vector<std::string>& into, const char* file,
                 const std::vector<callsigns::RowProblem>& problems) {
    for (const callsigns::RowProblem& problem : problems) {
        const std::string name = problem.file.empty() ? std::string(file) : problem.file;
        if (problem.code == callsigns::RowProblem::Code::FileMissing) {
            into.push_back(name + " was not found with the program's data.");
            continue;
        }
        std::string line = name + ", line " + std::to_string(problem.line);
        if (!problem.first.empty()) {
            line += ": " + problem.first;
        }
        into.push_back(std::move(line));
    }
}

std::vector<std::string> choicesOf(const std::string& cell) {
    std::vector<std::string> choices;
    std::size_t from = 0;
    while (from <= cell.size()) {
        const std::size_t comma = std::min(cell.find(',', from), cell.size());
        std::string choice = cell.substr(from, comma - from);
        const auto first = choice.find_first_not_of(' ');
        const auto last = choice.find_last_not_of(' ');
        if (first != std::string::npos) {
            choices.push_back(choice.substr(first, last - first + 1));
        }
        from = comma + 1;
    }
    return choices;
}

bool isPlaceholderKnown(const QsoData& data, const std::string& name) {
    const auto isItem = [&](const ItemInfo& info) { return info.placeholder == name; };
    return std::ranges::find(kOwnPlaceholders, name) != kOwnPlaceholders.end() ||
           std::ranges::any_of(allItems(), isItem) || data.station.contains(name);
}

void checkPlaceholders(QsoData& data) {
    for (const Phrase& phrase : data.phrases.phrases()) {
        for (const std::string& name : placeholdersOf(phrase.text)) {
            if (!isPlaceholderKnown(data, name)) {
                data.problems.push_back(std::string(kPhrasesFile) + ": {" + name +
                                        "} is filled by no file (" + phrase.kind + ", " +
                                        phrase.over + ")");
            }
        }
    }
}

// The overs a kind's QSO may need: its own, every request, and the items it gives.
std::optional<std::string> missingOver(const QsoData& data, const QsoKind& kind) {
    std::vector<std::string> overs = kind.oversCalling;
    overs.insert(overs.end(), kind.oversAnswering.begin(), kind.oversAnswering.end());
    overs.insert(overs.end(), kRequestOvers.begin(), kRequestOvers.end());
    for (const Item item : kind.partnerGives) {
        overs.emplace_back(infoOf(item).word);
    }
    for (const std::string& over : overs) {
        if (!data.phrases.has(kind.id, over)) {
            return over;
        }
    }
    return std::nullopt;
}

void keepPlayableKinds(QsoData& data) {
    std::erase_if(data.kinds, [&data](const QsoKind& kind) {
        const auto missing = missingOver(data, kind);
        if (missing) {
            data.problems.push_back(std::string(kPhrasesFile) + " has no line for the '" +
                                    *missing + "' over of " + kind.id + ", so it is left out");
        }
        return missing.has_value();
    });
}

} // namespace

Choices parseChoices(std::string_view text, std::vector<std::string>& problems) {
    Choices choices;
    for (const callsigns::TableRow& row : callsigns::tableRows(text)) {
        std::vector<std::string> values =
            row.cells.size() == 2 ? choicesOf(row.cells[1]) : std::vector<std::string>{};
        if (row.cells.size() != 2 || row.cells[0].empty() || values.empty()) {
            problems.push_back("line " + std::to_string(row.line) +
                               ": a key, then its choices with a comma between them");
            continue;
        }
        auto& into = choices[row.cells[0]];
        into.insert(into.end(), values.begin(), values.end());
    }
    return choices;
}

bool QsoData::usable() const {
    return !kinds.empty() && !names.anywhere.empty() && towns.contains("*") &&
           !prefixes.countries().empty();
}

const QsoKind* QsoData::kind(std::string_view id) const {
    const auto found = std::ranges::find(kinds, id, &QsoKind::id);
    return found == kinds.end() ? nullptr : &*found;
}

QsoData parseQsoData(const QsoTexts& texts) {
    QsoData data;
    std::vector<std::string> problems;
    data.kinds = parseKinds(texts.kinds, problems);
    addProblems(data.problems, kKindsFile, std::exchange(problems, {}));
    data.phrases = PhraseBook::parse(texts.phrases, problems);
    addProblems(data.problems, kPhrasesFile, std::exchange(problems, {}));
    data.towns = parseChoices(texts.towns, problems);
    addProblems(data.problems, kTownsFile, std::exchange(problems, {}));
    // A file not read at all is said once, as not found.
    if (!texts.towns.empty() && !data.towns.contains("*")) {
        data.problems.push_back(std::string(kTownsFile) + " has no towns for '*', every other "
                                                          "country");
    }
    data.station = parseChoices(texts.station, problems);
    addProblems(data.problems, kStationFile, std::exchange(problems, {}));
    std::vector<callsigns::RowProblem> nameProblems;
    data.names = pileup::parseNames(texts.names, nameProblems);
    addProblems(data.problems, pileup::kNamesFile, nameProblems);
    if (data.names.anywhere.empty()) {
        data.problems.push_back(std::string(pileup::kNamesFile) + " holds no names");
    }
    data.prefixes = callsigns::PrefixTable::parse(texts.prefixes);
    addProblems(data.problems, pileup::kPrefixesFile, data.prefixes.problems());
    checkPlaceholders(data);
    keepPlayableKinds(data);
    return data;
}

QsoData loadQsoData(const std::vector<std::string>& folders) {
    std::vector<callsigns::RowProblem> unread;
    const auto text = [&](std::string_view name) {
        return pileup::readDataFile(name, folders, unread).value_or("");
    };
    const std::string kinds = text(kKindsFile);
    const std::string phrases = text(kPhrasesFile);
    const std::string towns = text(kTownsFile);
    const std::string station = text(kStationFile);
    const std::string names = text(pileup::kNamesFile);
    const std::string prefixes = text(pileup::kPrefixesFile);
    QsoData data = parseQsoData({kinds, phrases, towns, station, names, prefixes});
    std::vector<std::string> unreadLines;
    addProblems(unreadLines, "", unread);
    data.problems.insert(data.problems.begin(), unreadLines.begin(), unreadLines.end());
    return data;
}

} // namespace tonewick::qso
