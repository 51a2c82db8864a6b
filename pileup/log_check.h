#pragma once

#include "callsigns/prefix_table.h"
#include "pileup/pile_up.h"
#include "pileup/run_keys.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace tonewick::pileup {

/// @brief What the log check found of one logged QSO. A QSO with none of the marks is
/// verified.
struct CheckedQso {
    bool duplicate = false;       ///< the call was logged before: no points, no penalty
    bool notInLog = false;        ///< no caller logged it: a busted call no one had, or a caller
                                  ///< that never heard its own call and a TU
    bool wrongCall = false;       ///< the call logged is a caller's, copied wrong
    std::string trueCall;         ///< that caller's call when wrongCall
    std::vector<int> wrongFields; ///< exchange fields (from 0) copied wrong
    int points = 0;               ///< the QSO's points when verified

    bool verified() const { return !duplicate && !notInLog && !wrongCall && wrongFields.empty(); }
};

/// @brief The whole log checked against the callers' own logs, and its score.
struct LogCheck {
    std::vector<CheckedQso> qsos; ///< one for each logged QSO, in the log's order
    int rawQsos = 0;
    int verifiedQsos = 0;
    int rawPoints = 0;      ///< every QSO but duplicates, as claimed
    int verifiedPoints = 0; ///< the verified QSOs'
    int multipliers = 0;    ///< of the verified QSOs
    std::int64_t score = 0; ///< verified points times multipliers (points alone without any)
};

/// @brief Checks @p log, made by @p me in @p contest, against @p truth, what the run's
/// callers logged. A call copied wrong matches the caller it is nearest to (as the pile-up's
/// callers hear a call) that logged a QSO and is not matched by a call copied right.
LogCheck checkLog(const Contest& contest, const MyStation& me, const std::vector<LoggedQso>& log,
                  const std::vector<CallerRecord>& truth, const callsigns::PrefixTable& prefixes);

/// @brief A QSO's points by @p contest's rule, between @p me and @p call.
int qsoPoints(const Contest& contest, const callsigns::PrefixTable& prefixes, std::string_view me,
              std::string_view call);

/// @brief The rate in QSOs per hour of each block of @p block from @p start to @p end (the
/// last block may be shorter and counts at its own length).
std::vector<double> qsoRates(const std::vector<LoggedQso>& log, Time start, Time end,
                             Time block = std::chrono::minutes(5));

} // namespace tonewick::pileup
