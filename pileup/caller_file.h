#pragma once

#include "pileup/caller_source.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tonewick::pileup {

/// @brief The files a run's callers may come from: a callsign list (one call a line, as the
/// Sprint reads it) or a contest log in Cabrillo 3.0 (its stations with the exchanges they
/// sent).
enum class CallerFileKind { CallsignList, ContestLog };

/// @brief What a caller file gave.
struct CallerFile {
    std::vector<std::string> calls;      ///< a list's
    std::vector<LoggedStation> stations; ///< a log's
    int skippedLines = 0;                ///< lines that held no call or no whole QSO
    bool capped = false;                 ///< a log with more stations than are kept
};

/// @brief Reads the file at @p path on the caller's thread (a worker), telling @p keepGoing
/// how far it has come (0 to 1); nothing when that cancels. Throws std::runtime_error with
/// what the learner is told when the file gives no caller: missing, no regular file, too
/// large, not a list or not a log, nothing usable in it.
std::optional<CallerFile> readCallerFile(CallerFileKind kind, const std::string& path,
                                         const std::function<bool(double)>& keepGoing);

/// @brief @p file as text, one station a line, to cross from the worker as a loaded text
/// does; parseCallerFileText() reads it back.
std::string callerFileText(const CallerFile& file);
CallerFile parseCallerFileText(std::string_view text);

} // namespace tonewick::pileup
