#include "pileup/pileup_data.h"

#include "callsigns/seeded_draw.h"
#include "callsigns/table_text.h"
#include "course/list_file.h"

#include <algorithm>
#include <optional>

namespace tonewick::pileup {

namespace {

bool isNameLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

using callsigns::RowProblem;

void addProblems(std::vector<RowProblem>& into, const char* file,
                 const std::vector<RowProblem>& problems) {
    for (RowProblem problem : problems) {
        problem.file = file;
        into.push_back(std::move(problem));
    }
}

} // namespace

std::optional<std::string> readDataFile(std::string_view name,
                                        const std::vector<std::string>& folders,
                                        std::vector<RowProblem>& problems) {
    const std::string path = course::findDataFile(name, folders);
    std::optional<std::string> text;
    try {
        text = path.empty() ? std::nullopt : course::readListFile(path, course::alwaysGoOn);
    } catch (const course::ListProblem&) {
        text.reset(); // read as not found, as before lists were read with their checks
    }
    if (!text) {
        problems.push_back({RowProblem::Code::FileMissing, std::string(name), 0, {}, {}});
    }
    return text;
}

const std::string& NameList::draw(std::string_view countryId, std::mt19937_64& engine) const {
    const auto own = byCountry.find(countryId);
    const std::vector<std::string>& pool = own != byCountry.end() ? own->second : anywhere;
    // A names file without names leaves the operator nameless, as on the air.
    static const std::string kNoName = "OP";
    return pool.empty() ? kNoName : pool[callsigns::uniformIndex(engine, pool.size())];
}

NameList parseNames(std::string_view text, std::vector<RowProblem>& problems) {
    NameList names;
    for (const callsigns::TableRow& row : callsigns::tableRows(text)) {
        const std::string& name = row.cells[0];
        if (row.cells.size() > 2 || name.empty() || !std::ranges::all_of(name, isNameLetter)) {
            problems.push_back({RowProblem::Code::NameRow, {}, row.line, {}, {}});
            continue;
        }
        if (row.cells.size() == 1) {
            names.anywhere.push_back(name);
            continue;
        }
        for (const std::string& country : callsigns::cellWords(row.cells[1])) {
            names.byCountry[country].push_back(name);
        }
    }
    return names;
}

bool PileUpData::usable() const {
    return !contests.contests.empty() && !prefixes.countries().empty() && !names.anywhere.empty();
}

PileUpData parsePileUpData(std::string_view prefixes, std::string_view contests,
                           std::string_view names) {
    PileUpData data;
    data.prefixes = callsigns::PrefixTable::parse(prefixes);
    addProblems(data.problems, kPrefixesFile, data.prefixes.problems());
    data.contests = parseContests(contests);
    addProblems(data.problems, kContestsFile, data.contests.problems);
    std::vector<RowProblem> nameProblems;
    data.names = parseNames(names, nameProblems);
    addProblems(data.problems, kNamesFile, nameProblems);
    return data;
}

PileUpData loadPileUpData(const std::vector<std::string>& folders) {
    std::vector<RowProblem> missing;
    const auto prefixes = readDataFile(kPrefixesFile, folders, missing);
    const auto contests = readDataFile(kContestsFile, folders, missing);
    const auto names = readDataFile(kNamesFile, folders, missing);
    PileUpData data =
        parsePileUpData(prefixes.value_or(""), contests.value_or(""), names.value_or(""));
    data.problems.insert(data.problems.begin(), missing.begin(), missing.end());
    return data;
}

} // namespace tonewick::pileup
