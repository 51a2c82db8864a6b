#include "course/abbreviations.h"

#include "copy/blank.h"
#include "course/list_file.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace tonewick::course {

namespace {

// A data file's entries, or why it gave none: @p missing when it is not found.
struct DataList {
    std::string path;
    std::vector<std::string> entries;
    std::string problem;
};

DataList readDataList(std::string_view name, const std::vector<std::string>& folders,
                      std::string missing) {
    DataList list{findDataFile(name, folders), {}, {}};
    if (list.path.empty()) {
        list.problem = std::move(missing);
        return list;
    }
    try {
        list.entries = listEntries(*readListFile(list.path, alwaysGoOn));
    } catch (const ListProblem& problem) {
        list.problem = problem.what();
    }
    return list;
}

} // namespace

Abbreviations loadAbbreviations(const std::vector<std::string>& folders) {
    DataList list = readDataList(kAbbreviationsFile, folders,
                                 std::string("The list of abbreviations (") + kAbbreviationsFile +
                                     ") was not found with the program's data.");
    Abbreviations result{std::move(list.entries), std::move(list.problem)};
    if (result.problem.empty() && result.entries.empty()) {
        result.problem = "The list of abbreviations at " + list.path + " is empty.";
    }
    return result;
}

// An entry is the abbreviation, a blank, and what it means in words.
AbbreviationMeanings loadAbbreviationMeanings(const std::vector<std::string>& folders) {
    DataList list =
        readDataList(kAbbreviationMeaningsFile, folders,
                     std::string("The meanings of the abbreviations (") +
                         kAbbreviationMeaningsFile + ") were not found with the program's data.");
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
    if (result.problem.empty() && result.meanings.empty()) {
        result.problem = "The meanings of the abbreviations at " + list.path + " are empty.";
    }
    return result;
}

} // namespace tonewick::course
