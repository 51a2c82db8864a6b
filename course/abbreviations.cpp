#include "course/abbreviations.h"

#include "course/list_file.h"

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

} // namespace tonewick::course
