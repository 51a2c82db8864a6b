#pragma once

#include "progress/record_figures.h"

#include <QString>
#include <QStringList>

namespace tonewick::progress {

/// @brief "H: 60% (3 of 5)", weakest first.
QStringList characterLines(const ProgressFigures& figures);
/// @brief "2026-06-01: 60%, 5 characters sent", in date order: the score as the checks showed
/// it (extra characters count against it) and the characters sent.
QStringList dayLines(const ProgressFigures& figures);
/// @brief "2026-06-01: 3 sprints, best 12400 points, up to 38 WPM", in date order.
QStringList sprintDayLines(const ProgressFigures& figures);
/// @brief "2026-06-01: 80% of 120 answers in time, median 640 ms", in date order.
QStringList recognitionDayLines(const ProgressFigures& figures);
/// @brief "2026-06-01: fist score 78, 18.5 WPM, spaces 1.1 / 3.2 / 6.8 dits (ideal 1 / 3 / 7),
/// 2 checks", in date order.
QStringList fistDayLines(const ProgressFigures& figures);
/// @brief Every figure the charts show, as text a screen reader reads out.
/// @brief "2026-06-01: 3 QSOs, 80% of the log's fields right, copy 92%", in date order.
QStringList qsoDayLines(const ProgressFigures& figures);

QString figuresAsText(const ProgressFigures& figures);

} // namespace tonewick::progress
