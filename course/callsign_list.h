#pragma once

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

/// @brief Why @p list gives nothing to send, for the learner; empty when it holds calls.
std::string emptyListMessage(const CallsignList& list);

} // namespace tonewick::course
