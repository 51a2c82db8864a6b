#pragma once

#include "course/callsign_list.h"
#include "course/sprint_attempt.h"
#include "loading/file_script.h"
#include "loading/memory_budget.h"

#include <optional>
#include <string>
#include <vector>

namespace tonewick::course {

/// @brief Where an attempt's items come from.
struct SprintSource {
    SprintKind kind = SprintKind::GeneratedCalls;
    std::string listFile;                 ///< the callsign list (ListCalls)
    std::string unlockedCharacters;       ///< what the words are made of (Words)
    std::vector<std::string> dataFolders; ///< where the abbreviations are looked for
    std::string wordFolder;               ///< where the word lists are
};

/// @brief The callsigns of the list file at @p path, read as File > Open reads a file and
/// parsed, with the progress of both told to @p keepGoing. Nothing when cancelled; throws
/// ListProblem naming the file when it cannot be read or is too large.
std::optional<CallsignList>
readCallsignList(const std::string& path, const loading::LoadProgress& keepGoing,
                 const loading::FreeMemory& freeMemory = loading::systemFreeMemory);

/// @brief The items of one attempt: kSprintItems drawn afresh from what @p source gives.
/// A list file is read as File > Open reads a file, with its progress told to @p keepGoing
/// (0 to 1) and its memory checked against @p freeMemory. Nothing when cancelled; throws
/// ListProblem with what the learner is told when there is nothing to send.
std::optional<std::vector<std::string>>
readSprintItems(const SprintSource& source, const loading::LoadProgress& keepGoing,
                const loading::FreeMemory& freeMemory = loading::systemFreeMemory);

} // namespace tonewick::course
