#pragma once

#include <QDate>
#include <QString>

class QCategoryAxis;
class QChart;
class QLineSeries;
class QValueAxis;

namespace tonewick::forms {

/// @brief Where a day lies on a day axis that begins at @p first: days after it.
qreal dayOffset(const QDate& first, const QDate& day);

/// @brief An axis of the days from @p first to @p last, titled "Day": each label once, at its
/// day (every day while they fit, else every second day, every week or fewer), the days
/// without practice kept as gaps, half a day of room at either end so that the first and
/// last points are whole.
QCategoryAxis* dayAxis(const QDate& first, const QDate& last);

/// @brief An axis from 0 to @p highest with @p title, ticks at whole steps and room above
/// the highest tick so that a point on it is drawn whole, not cut off by the plot's edge.
QValueAxis* valueAxis(const QString& title, double highest, const QString& labelFormat);

/// @brief valueAxis() from 0 to 100 % in steps of 20.
QValueAxis* percentAxis(const QString& title);

/// @brief A line whose every day is a point too (a single day is a point, not a line).
QLineSeries* dayLine(const QString& name);

/// @brief A chart with @p title and its legend below, ready for series and axes.
QChart* titledChart(const QString& title);

/// @brief Adds @p series to @p chart on @p horizontal and @p vertical, which @p chart takes
/// when it does not hold them yet (@p vertical on the side @p side).
void attach(QChart& chart, QLineSeries* series, QCategoryAxis* horizontal, QValueAxis* vertical,
            Qt::Alignment side = Qt::AlignLeft);

} // namespace tonewick::forms
