#include "course/abbreviations.h"

#include "course/list_file.h"

namespace tonewick::course {

Abbreviations loadAbbreviations(const std::vector<std::string>& folders) {
    Abbreviations result;
    const std::string path = findDataFile(kAbbreviationsFile, folders);
    const auto text = path.empty() ? std::nullopt : readListFile(path);
    if (!text) {
        result.problem = std::string("The list of abbreviations (") + kAbbreviationsFile +
                         ") was not found with the program's data.";
        return result;
    }
    result.entries = listEntries(*text);
    if (result.entries.empty()) {
        result.problem = "The list of abbreviations at " + path + " is empty.";
    }
    return result;
}

} // namespace tonewick::course
