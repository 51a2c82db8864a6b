#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tonewick::callsigns {

/// @brief One line of a table file: its cells, each with the blanks around it dropped.
struct TableRow {
    int line = 0; ///< 1 for the file's first line, for messages that point at a line
    std::vector<std::string> cells;
};

/// @brief A table file not found, or a row of one the program could not use: what, as a code
/// and its values; the windows say it in words (l10n/). The tables are the program's own data
/// (the prefixes, the contests, the names).
struct RowProblem {
    enum class Code {
        FileMissing,      ///< not found with the program's data
        UnknownRowKind,   ///< first: the row's first cell
        CountryCells,     ///< a country row without its 7 cells
        CountryId,        ///< a country without an id of its own
        CountryPlace,     ///< a country without a continent and zones
        NoPrefix,         ///< first: the token that is no prefix or range
        PrefixTaken,      ///< first: the prefix another country has
        AreaCells,        ///< an area row without its 6 cells or a known country
        AreaZones,        ///< an area without its zones
        AreaTwice,        ///< first: the area, second: its country
        AreaStateMissing, ///< first: the country, second: the state without a row
        StateCells,       ///< a state row without its 5 cells
        StateZones,       ///< a state without its zones or a section
        StateTwice,       ///< first: the state
        ContestLine,      ///< neither [id] nor "key = value" inside a contest
        UnknownKey,       ///< first: the key
        BadValue,         ///< first: the value, second: the key
        ContestId,        ///< a contest without an id of its own
        ContestTexts,     ///< first: the contest, without its title, cq and tu
        ContestPowers,    ///< first: the contest, without its powers
        ContestMembers,   ///< first: the contest, without its members
        ContestClasses,   ///< first: the contest, without its transmitters and categories
        NameRow,          ///< a names row that is no name in capitals with its ids
    };
    Code code = Code::FileMissing;
    std::string file; ///< the table's file, where it is known
    int line = 0;     ///< the row's line; 0 for the file as a whole
    std::string first;
    std::string second;

    bool operator==(const RowProblem&) const = default;
};

/// @brief The rows of a table file's text: cells split at '|', a '#' starting a comment that
/// runs to the end of the line, lines left blank by that left out. Any line break (CR LF,
/// LF, CR). Letter case is kept: tables hold names as well as codes.
std::vector<TableRow> tableRows(std::string_view text);

/// @brief The words of @p cell, split at blanks.
std::vector<std::string> cellWords(std::string_view cell);

/// @brief @p cell as a whole number, or @p fallback when it is not one.
int cellNumber(std::string_view cell, int fallback);

} // namespace tonewick::callsigns
