#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tonewick::pileup {

/// @brief What an over says, as an operator on the other end reads it: its requests, and the
/// call it is meant for with the words that follow it.
struct OverReading {
    std::vector<std::string> words; ///< in capitals
    bool cq = false;                ///< "CQ"
    bool qrz = false;               ///< "QRZ", "QRZ?"
    bool thanks = false;            ///< "TU", "TNX", "TKS": the QSO is over
    bool again = false;             ///< "?", "AGN", "AGN?", "RPT": say it all again
    bool number = false;            ///< "NR?" (or "NR ?"): say the number again
    bool slower = false;            ///< "QRS"
    bool before = false;            ///< "B4" ("QSO B4"): worked already
    bool myCall = false;            ///< the sender's own call
    std::string call;       ///< the first word that is a call or part of one ('?' for the rest)
    int wordsAfterCall = 0; ///< words after it that are no request: the exchange, as sent
    int otherWords = 0;     ///< words that are neither requests nor calls, wherever they are
};

/// @brief The words of @p text, split at blanks, in capitals: an over as an operator reads it.
std::vector<std::string> wordsOf(std::string_view text);

/// @brief Whether @p word (in capitals) may be a call or a part of one ('?' for the rest): some
/// letters and a digit, no RST, number or Field Day class, no longer than a call can be.
bool mayBeCall(std::string_view word);

/// @brief Reads @p text, sent by the station whose call is @p myCall.
OverReading readOver(std::string_view text, std::string_view myCall);

/// @brief How near @p heard (a call as copied, '?' standing for any characters) comes to
/// @p call, the smaller the nearer: 0 for the call itself; with a '?', one more than the
/// characters it stands for; without, the edits between them when they are no more than
/// (length of @p call - 1) / 2. Nothing when @p heard can't mean @p call.
std::optional<int> callCloseness(std::string_view heard, std::string_view call);

} // namespace tonewick::pileup
