#pragma once

#include <string>
#include <vector>

/// @brief The CW abbreviations and Q codes of the sprint, kept as a data file installed with
/// the program (one a line, '#' starts a comment).
namespace tonewick::course {

inline constexpr const char kAbbreviationsFile[] = "abbreviations.txt";

/// @brief The abbreviations, or why there are none.
struct Abbreviations {
    std::vector<std::string> entries;
    std::string problem; ///< empty when there are entries
};

/// @brief Reads the data file from the first of @p folders that holds it.
Abbreviations loadAbbreviations(const std::vector<std::string>& folders);

} // namespace tonewick::course
