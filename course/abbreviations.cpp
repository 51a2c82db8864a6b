#include "course/abbreviations.h"

#include "copy/blank.h"
#include "course/list_file.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace tonewick::course {

namespace {

// A data file's entries, or why it gave none: @p missing when it is not found, @p empty when
// it holds no entry.
struct DataList {
    std::string path;
    std::vector<std::string> entries;
    std::optional<ListReport> problem;
};

DataList readDataList(std::string_view name, const std::vector<std::string>& folders,
                      ListReport::Code missing, ListReport::Code empty) {
    DataList list{findDataFile(name, folders), {}, {}};
    if (list.path.empty()) {
        list.problem = ListReport::about(missing, std::string(name));
        return list;
    }
    try {
        list.entries = listEntries(*readListFile(list.path, alwaysGoOn));
    } catch (const ListProblem& problem) {
        list.problem = problem.report();
        return list;
    }
    if (list.entries.empty()) {
        list.problem = ListReport::about(empty, list.path);
    }
    return list;
}

} // namespace

Abbreviations loadAbbreviations(const std::vector<std::string>& folders) {
    DataList list = readDataList(kAbbreviationsFile, folders, ListReport::Code::AbbreviationsMissing,
                                 ListReport::Code::AbbreviationsEmpty);
    return {std::move(list.entries), std::move(list.problem)};
}

// An entry is the abbreviation, a blank, and what it means in words.
AbbreviationMeanings loadAbbreviationMeanings(const std::vector<std::string>& folders) {
    DataList list = readDataList(kAbbreviationMeaningsFile, folders,
                                 ListReport::Code::MeaningsMissing, ListReport::Code::MeaningsEmpty);
    AbbreviationMeanings result;
    result.problem = std::move(list.problem);
    for (const std::string& entry : list.entries) {
        const auto gap = std::find_if(entry.begin(), entry.end(), copy::isBlank);
        const auto meaning = std::find_if_not(gap, entry.end(), copy::isBlank);
        if (meaning == entry.end()) {
            continue;
        }
        std::string said(meaning, entry.end());
        std::transform(said.begin(), said.end(), said.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        result.meanings.emplace(std::string(entry.begin(), gap), std::move(said));
    }
    if (!result.problem && result.meanings.empty()) {
        result.problem = ListReport::about(ListReport::Code::MeaningsEmpty, list.path);
    }
    return result;
}

} // namespace tonewick::course
