#include "course/abbreviations.h"

#include "course/list_file.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace tonewick::course {

Abbreviations loadAbbreviations(const std::vector<std::string>& folders) {
    Abbreviations result;
    const std::string path = findDataFile(kAbbreviationsFile, folders);
    if (path.empty()) {
        result.problem =
            ListReport::about(ListReport::Code::AbbreviationsMissing, kAbbreviationsFile);
        return result;
    }
    std::optional<std::string> text;
    try {
        text = readListFile(path, alwaysGoOn);
    } catch (const ListProblem& problem) {
        result.problem = problem.report();
        return result;
    }
    result.entries = listEntries(*text);
    if (result.entries.empty()) {
        result.problem = ListReport::about(ListReport::Code::AbbreviationsEmpty, path);
    }
    return result;
}

AbbreviationMeanings loadAbbreviationMeanings(const std::vector<std::string>& folders) {
    AbbreviationMeanings result;
    const std::string path = findDataFile(kAbbreviationMeaningsFile, folders);
    if (path.empty()) {
        result.problem =
            ListReport::about(ListReport::Code::MeaningsMissing, kAbbreviationMeaningsFile);
        return result;
    }
    std::optional<std::string> text;
    try {
        text = readListFile(path, alwaysGoOn);
    } catch (const ListProblem& problem) {
        result.problem = problem.report();
        return result;
    }
    for (const std::string& entry : listEntries(*text)) {
        const std::size_t gap = entry.find_first_of(" \t");
        const std::size_t meaning = entry.find_first_not_of(" \t", gap);
        if (meaning == std::string::npos) {
            continue;
        }
        std::string said = entry.substr(meaning);
        std::transform(said.begin(), said.end(), said.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        result.meanings.emplace(entry.substr(0, gap), std::move(said));
    }
    if (result.meanings.empty()) {
        result.problem = ListReport::about(ListReport::Code::MeaningsEmpty, path);
    }
    return result;
}

} // namespace tonewick::course
