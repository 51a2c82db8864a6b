#pragma once

#include "course/list_file.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// @brief The CW abbreviations and Q codes of the sprint, kept as a data file installed with
/// the program (one a line, '#' starts a comment).
namespace tonewick::course {

inline constexpr const char kAbbreviationsFile[] = "abbreviations.txt";

/// @brief The abbreviations, or why there are none.
struct Abbreviations {
    std::vector<std::string> entries;
    std::optional<ListReport> problem; ///< nothing when there are entries
};

/// @brief Reads the data file from the first of @p folders that holds it.
Abbreviations loadAbbreviations(const std::vector<std::string>& folders);

inline constexpr const char kAbbreviationMeaningsFile[] = "abbreviation_meanings.txt";

/// @brief What each abbreviation means (in capitals -> in lower case), or why nothing is known.
struct AbbreviationMeanings {
    std::map<std::string, std::string, std::less<>> meanings;
    std::optional<ListReport> problem; ///< nothing when there are meanings
};

/// @brief Reads the meanings' data file (an abbreviation, blanks, its meaning a line) from the
/// first of @p folders that holds it; a line without a meaning is left out.
AbbreviationMeanings loadAbbreviationMeanings(const std::vector<std::string>& folders);

} // namespace tonewick::course
