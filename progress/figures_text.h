#pragma once

#include "progress/record_figures.h"

#include <QString>
#include <QStringList>

namespace tonewick::progress {

/// @brief "H: 60% (3 of 5)", weakest first.
QStringList characterLines(const ProgressFigures& figures);
/// @brief "2026-06-01: 60% of 5 characters", in date order.
QStringList dayLines(const ProgressFigures& figures);
/// @brief Every figure the charts show, as text a screen reader reads out.
QString figuresAsText(const ProgressFigures& figures);

} // namespace tonewick::progress
