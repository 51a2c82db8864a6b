#pragma once

#include "course/list_file.h"
#include "loading/file_script.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tonewick::course {

/// @brief Whether @p call (in capitals) can be a callsign: 3 to 12 letters, digits and
/// strokes, at least one letter and one digit, a stroke only between two parts.
bool isCallsign(std::string_view call);

/// @brief The callsigns of a list file: one a line, '#' starting a comment, as contesters'
/// check files hold them; letter case does not matter.
struct CallsignList {
    std::vector<std::string> calls; ///< in capitals, in file order, each once
    int skippedLines = 0;           ///< lines with something on them that is not a callsign
};

CallsignList parseCallsignList(std::string_view text);

/// @brief What the parse keeps for each callsign besides the text: its string in the list and
/// in the set of those seen (a call is short enough to live inside its string), the set's node
/// and bucket.
inline constexpr std::uint64_t kBytesPerListedCall = 2 * sizeof(std::string) + 4 * sizeof(void*);

/// @brief parseCallsignList() for a list of any length: counts its callsigns first and hands
/// @p roomFor the memory they will take (it throws to refuse), and tells @p keepGoing how far
/// it has come (0 to 1) every so many lines; nothing when that cancels.
std::optional<CallsignList>
parseCallsignList(std::string_view text, const loading::LoadProgress& keepGoing,
                  const std::function<void(std::uint64_t bytes)>& roomFor);

/// @brief Why @p list gives nothing to send; nothing when it holds calls.
std::optional<ListReport> emptyListReport(const CallsignList& list);

} // namespace tonewick::course
