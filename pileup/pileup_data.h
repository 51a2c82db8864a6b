#pragma once

#include "callsigns/prefix_table.h"
#include "pileup/contest.h"

#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tonewick::pileup {

inline constexpr const char kPrefixesFile[] = "prefixes.txt";
inline constexpr const char kContestsFile[] = "contests.txt";
inline constexpr const char kNamesFile[] = "names.txt";

/// @brief The operators' first names of the names file.
struct NameList {
    std::vector<std::string> anywhere;
    std::map<std::string, std::vector<std::string>, std::less<>> byCountry;

    /// @brief A name for an operator in the country @p countryId: one of its own where it has
    /// some, else one heard anywhere.
    const std::string& draw(std::string_view countryId, std::mt19937_64& engine) const;
};

/// @brief The names of @p text; rows it cannot use are said in @p problems.
NameList parseNames(std::string_view text, std::vector<callsigns::RowProblem>& problems);

/// @brief Everything the pile-up reads from the program's data files.
struct PileUpData {
    callsigns::PrefixTable prefixes;
    ContestTable contests;
    NameList names;
    /// @brief For the window, one line each: a file not found, a row left out, with its file.
    std::vector<callsigns::RowProblem> problems;

    /// @brief Whether a run can start: every file read, a contest and a name in them.
    bool usable() const;
};

/// @brief The text of the data file @p name in the first of @p folders that holds it; nothing
/// when none does or it can't be read, which @p problems then says (as not found).
std::optional<std::string> readDataFile(std::string_view name,
                                        const std::vector<std::string>& folders,
                                        std::vector<callsigns::RowProblem>& problems);

/// @brief Reads the pile-up's data files from the first of @p folders that holds each.
PileUpData loadPileUpData(const std::vector<std::string>& folders);

/// @brief The same from the files' texts (tests, and a caller that has read them already).
PileUpData parsePileUpData(std::string_view prefixes, std::string_view contests,
                           std::string_view names);

} // namespace tonewick::pileup
