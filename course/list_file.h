#pragma once

#include "loading/file_script.h"
#include "loading/memory_budget.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// @brief Lists kept as text files, one entry a line: callsign lists, the abbreviations, the
/// word lists.
namespace tonewick::course {

/// @brief Why a list gives nothing to send, in words the learner is shown as they stand.
class ListProblem : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// @brief Asked with nothing: goes on to the end.
inline bool alwaysGoOn(double) {
    return true;
}

/// @brief The entries of a list file's text: each line with what follows a '#' dropped, blanks
/// around it dropped, in capitals; empty lines left out. Any line break (CR LF, LF, CR).
std::vector<std::string> listEntries(std::string_view text);

/// @brief How many lines go by between two looks at the progress of a long list.
inline constexpr std::size_t kLinesBetweenLooks = std::size_t{1} << 16;

/// @brief Hands @p take each entry of @p text in order (as listEntries() gives them; it may
/// move from it), and tells @p keepGoing the share of the text gone through every
/// kLinesBetweenLooks lines; false when that cancels.
bool forEachListEntry(std::string_view text, const std::function<void(std::string& entry)>& take,
                      const loading::LoadProgress& keepGoing);

/// @brief The text of the list file at @p path, read as File > Open reads a file: only a
/// regular file (a FIFO or a device could hold the read up for ever, or never end), in
/// chunks, telling @p keepGoing the share read after each; refused before a byte is read
/// when it would take more than half of the free memory. Nothing when cancelled. Throws
/// ListProblem naming the file: a folder, no regular file, the system's reason, too large,
/// written in UTF-16 or UTF-32.
std::optional<std::string>
readListFile(const std::string& path, const loading::LoadProgress& keepGoing,
             const loading::FreeMemory& freeMemory = loading::systemFreeMemory);

/// @brief Throws ListProblem naming @p path, with the figures, when @p bytes would take more
/// than half of the free memory (the rule File > Open keeps).
void checkListFits(const std::string& path, std::uint64_t bytes,
                   const loading::FreeMemory& freeMemory);

/// @brief The first of @p folders holding a readable file @p name, as a path; empty when
/// none does.
std::string findDataFile(std::string_view name, const std::vector<std::string>& folders);

} // namespace tonewick::course
