#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// @brief Lists kept as text files, one entry a line: callsign lists, the abbreviations, the
/// word lists.
namespace tonewick::course {

/// @brief The entries of a list file's text: each line with what follows a '#' dropped, blanks
/// around it dropped, in capitals; empty lines left out. Any line break (CR LF, LF, CR).
std::vector<std::string> listEntries(std::string_view text);

/// @brief The whole of the file at @p path, or nothing when it cannot be read.
std::optional<std::string> readListFile(const std::string& path);

/// @brief The first of @p folders holding a readable file @p name, as a path; empty when
/// none does.
std::string findDataFile(std::string_view name, const std::vector<std::string>& folders);

} // namespace tonewick::course
