#pragma once

#include "progress/record_figures.h"

class QChart;
class QFont;

namespace tonewick::forms {

/// @brief Bars of accuracy per character, weakest first, on a 0-100 % axis; both axes titled.
QChart* makeCharacterChart(const progress::ProgressFigures& figures);
/// @brief The width the character chart needs for every character's label to show whole in
/// @p labelFont; the window lets the chart scroll when it is wider than the window.
int characterChartWidth(const progress::ProgressFigures& figures, const QFont& labelFont);

/// @brief The day charts: each day of the figures' range on the horizontal axis, labelled
/// once, the days without practice as gaps.
/// Accuracy (left axis) and characters sent (right axis) per day.
QChart* makeDayChart(const progress::ProgressFigures& figures);
/// @brief The sending drill's fist score (left axis) and speed (right axis) per day.
QChart* makeFistChart(const progress::ProgressFigures& figures);
/// @brief The sending drill's spaces per day in dits: between elements, characters and words.
QChart* makeSpacingChart(const progress::ProgressFigures& figures);
/// @brief The sprint's best points (left axis) and highest speed (right axis) per day.
QChart* makeSprintChart(const progress::ProgressFigures& figures);
/// @brief Recognition's share answered in time (left axis) and median reaction time (right
/// axis) per day.
QChart* makeRecognitionChart(const progress::ProgressFigures& figures);
/// @brief The log's fields copied right in the QSOs (left axis) and the QSOs made (right axis)
/// per day.
QChart* makeQsoChart(const progress::ProgressFigures& figures);

} // namespace tonewick::forms
