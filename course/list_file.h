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

/// @brief Why a list gives nothing to send: what happened and its values. The windows say it
/// in the learner's words (l10n/).
struct ListReport {
    enum class Code {
        CannotRead,           ///< path; systemError, else ioError
        Folder,               ///< path
        NotRegularFile,       ///< path: a pipe, a device or a socket
        WideEncoding,         ///< path, encoding
        TooLarge,             ///< path, needBytes, freeBytes
        OutOfMemory,          ///< path
        NoListChosen,         ///< no callsign list file was chosen
        NoCallsigns,          ///< lines: those that are no callsign (0: nothing but comments)
        WordListsMissing,     ///< path: the folder the word lists belong in
        NoWordFits,           ///< no common word is made of the characters unlocked
        AbbreviationsMissing, ///< path: the data file's name
        AbbreviationsEmpty,   ///< path
        MeaningsMissing,      ///< path: the data file's name
        MeaningsEmpty,        ///< path
    };
    Code code = Code::CannotRead;
    std::string path;
    std::string encoding;
    int systemError = 0;
    int ioError = 0;
    std::uint64_t needBytes = 0;
    std::uint64_t freeBytes = 0;
    int lines = 0;

    /// @brief A report of @p code about @p path, its other values unset.
    static ListReport about(Code code, std::string path = {}) {
        ListReport report;
        report.code = code;
        report.path = std::move(path);
        return report;
    }

    bool operator==(const ListReport&) const = default;
};

/// @brief A ListReport thrown; what() names its code and path, for a log.
class ListProblem : public std::runtime_error {
public:
    explicit ListProblem(ListReport report);
    const ListReport& report() const noexcept { return report_; }

private:
    ListReport report_;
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
/// ListProblem with the file: a folder, no regular file, the system's reason, too large,
/// written in UTF-16 or UTF-32.
std::optional<std::string>
readListFile(const std::string& path, const loading::LoadProgress& keepGoing,
             const loading::FreeMemory& freeMemory = loading::systemFreeMemory);

/// @brief Throws ListProblem with @p path and the figures when @p bytes would take more
/// than half of the free memory (the rule File > Open keeps).
void checkListFits(const std::string& path, std::uint64_t bytes,
                   const loading::FreeMemory& freeMemory);

/// @brief The first of @p folders holding a readable file @p name, as a path; empty when
/// none does.
std::string findDataFile(std::string_view name, const std::vector<std::string>& folders);

} // namespace tonewick::course
