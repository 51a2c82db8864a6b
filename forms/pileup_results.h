#pragma once

#include "onair/pileup_run.h"
#include "progress/check_record.h"
#include "progress/pileup_record.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QChart;

namespace tonewick::forms {

/// @brief What the log check found of one QSO, in words: "verified", "not in the caller's
/// log", "duplicate", "wrong call: K1ABC is right", "wrong zone".
QString checkMarkText(const pileup::CheckedQso& qso, const pileup::Contest& contest);

/// @brief A received exchange as the log shows it.
QString exchangeText(const pileup::ExchangeValues& values);

/// @brief The run's score as the log check gives it, the marks of the QSOs that were not
/// verified, and @p best, the best runs of its contest (lines already in words).
QString resultHtml(const onair::RunResult& result, const QStringList& best);

/// @brief The rate per five minutes of @p rates as bars, in QSOs per hour.
QChart* makeRateChart(const std::vector<double>& rates);
/// @brief The same in words, for a screen reader.
QString rateText(const std::vector<double>& rates);

/// @brief One of the best runs as a line of the list.
QString bestRunLine(const progress::BestPileUp& best);

/// @brief The run as the record keeps it; the calls it logged, each against its caller's
/// (a call copied wrong against the one it was), as a check of their own.
progress::PileUpRunRecord runRecord(const onair::RunResult& result, int activity);
std::optional<progress::CheckRecord> callsCheck(const onair::RunResult& result);

} // namespace tonewick::forms
