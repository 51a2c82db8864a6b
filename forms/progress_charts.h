#pragma once

#include "progress/record_figures.h"

class QChart;

namespace tonewick::forms {

/// @brief Bars of accuracy per character, weakest first, on a 0-100 % axis.
QChart* makeCharacterChart(const progress::ProgressFigures& figures);
/// @brief Lines of accuracy (left axis) and characters copied (right axis) per day.
QChart* makeDayChart(const progress::ProgressFigures& figures);

} // namespace tonewick::forms
