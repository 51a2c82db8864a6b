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
        result.problem = std::string("The list of abbreviations (") + kAbbreviationsFile +
                         ") was not found with the program's data.";
        return result;
    }
    std::optional<std::string> text;
    try {
        text = readListFile(path, alwaysGoOn);
    } catch (const ListProblem& problem) {
        result.problem = problem.what();
        return result;
    }
    result.entries = listEntries(*text);
    if (result.entries.empty()) {
        result.problem = "The list of abbreviations at " + path + " is empty.";
    }
    return result;
}

AbbreviationMeanings loadAbbreviationMeanings(const std::vector<std::string>& folders) {
    AbbreviationMeanings result;
    const std::string path = findDataFile(kAbbreviationMeaningsFile, folders);
    if (path.empty()) {
        result.problem = std::string("The meanings of the abbreviations (") +
                         kAbbreviationMeaningsFile + ") were not found with the program's data.";
        return result;
    }
    std::optional<std::string> text;
    try {
        text = readListFile(path, alwaysGoOn);
    } catch (const ListProblem& problem) {
        result.problem = problem.what();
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
        result.problem = "The meanings of the abbreviations at " + path + " are empty.";
    }
    return result;
}

} // namespace tonewick::course
