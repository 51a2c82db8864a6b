#include "forms/chart_axes.h"

#include "l10n/text_locale.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tonewick::forms {

namespace {

// At most this many day labels, so that even labels with their year fit side by side on a
// chart of the window's first width, and on one some two thirds as wide.
constexpr int kMostDayLabels = 8;
constexpr qreal kMarkerSize = 5.0;
// A point's marker reaches this share of an axis above its value on a chart some 250 pixels
// high: the axis ends that much above its highest tick.
constexpr double kRoomAbove = 0.06;

int dayLabelStep(int days) {
    for (const int step : {1, 2, 7, 14}) {
        if (days <= step * kMostDayLabels) {
            return step;
        }
    }
    return 7 * static_cast<int>(std::ceil(days / (7.0 * kMostDayLabels)));
}

// Ticks at 1, 2 or 5 times a power of ten, some five of them up to the highest value.
double tickStep(double highest) {
    const double rough = std::max(highest, 1.0) / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double multiple : {1.0, 2.0, 5.0}) {
        if (rough <= multiple * power) {
            return multiple * power;
        }
    }
    return 10.0 * power;
}

} // namespace

qreal dayOffset(const QDate& first, const QDate& day) {
    return static_cast<qreal>(first.daysTo(day));
}

QCategoryAxis* dayAxis(const QDate& first, const QDate& last) {
    auto* axis = new QCategoryAxis;
    axis->setTitleText(QObject::tr("Day"));
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int days = std::max<int>(1, static_cast<int>(first.daysTo(last)) + 1);
    const int step = dayLabelStep(days);
    // Every label names one day; across a new year the year tells the same day apart.
    const bool withYear = first.year() != last.year();
    for (int day = 0; day < days; day += step) {
        axis->append(l10n::chartDayText(first.addDays(day), withYear), day);
    }
    axis->setRange(-0.5, days - 0.5);
    axis->setStartValue(-0.5);
    return axis;
}

QValueAxis* valueAxis(const QString& title, double highest, const QString& labelFormat) {
    const double step = tickStep(highest);
    const double top = std::max(step, std::ceil(highest / step) * step);
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(labelFormat);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0.0);
    axis->setTickInterval(step);
    axis->setRange(0.0, top * (1.0 + kRoomAbove));
    return axis;
}

QValueAxis* percentAxis(const QString& title) {
    QValueAxis* axis = valueAxis(title, 100.0, QStringLiteral("%d%%"));
    axis->setTickInterval(20.0);
    return axis;
}

QLineSeries* dayLine(const QString& name) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPointsVisible(true);
    series->setMarkerSize(kMarkerSize);
    return series;
}

QChart* titledChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

void attach(QChart& chart, QLineSeries* series, QCategoryAxis* horizontal, QValueAxis* vertical,
            Qt::Alignment side) {
    chart.addSeries(series);
    if (!chart.axes().contains(horizontal)) {
        chart.addAxis(horizontal, Qt::AlignBottom);
    }
    if (!chart.axes().contains(vertical)) {
        chart.addAxis(vertical, side);
    }
    series->attachAxis(horizontal);
    series->attachAxis(vertical);
}

} // namespace tonewick::forms
