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

/// @brief The rows of a table file's text: cells split at '|', a '#' starting a comment that
/// runs to the end of the line, lines left blank by that left out. Any line break (CR LF,
/// LF, CR). Letter case is kept: tables hold names as well as codes.
std::vector<TableRow> tableRows(std::string_view text);

/// @brief The words of @p cell, split at blanks.
std::vector<std::string> cellWords(std::string_view cell);

/// @brief @p cell as a whole number, or @p fallback when it is not one.
int cellNumber(std::string_view cell, int fallback);

} // namespace tonewick::callsigns
