#include "forms/progress_charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace tonewick::forms {

namespace {

QValueAxis* percentAxis() {
    auto* axis = new QValueAxis;
    axis->setRange(0, 100);
    axis->setLabelFormat(QStringLiteral("%d%%"));
    return axis;
}

QChart* emptyChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

QLineSeries* lineSeries(const QString& name) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPointsVisible(true); // a single day is a point, not a line
    return series;
}

} // namespace

QChart* makeCharacterChart(const progress::ProgressFigures& figures) {
    QChart* chart = emptyChart(QStringLiteral("Accuracy per character, weakest first"));
    auto* bars = new QBarSet(QStringLiteral("Accuracy (%)"));
    QStringList categories;
    for (const auto& c : figures.characters) {
        *bars << c.percent();
        categories << progress::displayCharacter(c.character);
    }
    auto* series = new QBarSeries;
    series->append(bars);
    chart->addSeries(series);
    auto* characters = new QBarCategoryAxis;
    characters->append(categories);
    chart->addAxis(characters, Qt::AlignBottom);
    chart->addAxis(percentAxis(), Qt::AlignLeft);
    series->attachAxis(characters);
    series->attachAxis(chart->axes(Qt::Vertical).front());
    chart->legend()->hide();
    return chart;
}

QChart* makeDayChart(const progress::ProgressFigures& figures) {
    QChart* chart = emptyChart(QStringLiteral("Accuracy and characters copied per day"));
    QLineSeries* accuracy = lineSeries(QStringLiteral("Accuracy (%)"));
    QLineSeries* copied = lineSeries(QStringLiteral("Characters copied"));
    int most = 1;
    for (const auto& day : figures.days) {
        const auto x = static_cast<qreal>(day.day.startOfDay().toMSecsSinceEpoch());
        accuracy->append(x, day.percent());
        copied->append(x, day.sent);
        most = std::max(most, day.sent);
    }
    chart->addSeries(accuracy);
    chart->addSeries(copied);
    auto* days = new QDateTimeAxis;
    days->setFormat(QStringLiteral("MMM d"));
    if (!figures.days.empty()) {
        // A day's width either side, so a single day is not squeezed onto an axis of no width.
        days->setRange(figures.days.front().day.addDays(-1).startOfDay(),
                       figures.days.back().day.addDays(1).startOfDay());
    }
    auto* counts = new QValueAxis;
    counts->setRange(0, most);
    counts->setLabelFormat(QStringLiteral("%d"));
    QValueAxis* percents = percentAxis();
    chart->addAxis(days, Qt::AlignBottom);
    chart->addAxis(percents, Qt::AlignLeft);
    chart->addAxis(counts, Qt::AlignRight);
    accuracy->attachAxis(days);
    accuracy->attachAxis(percents);
    copied->attachAxis(days);
    copied->attachAxis(counts);
    return chart;
}

} // namespace tonewick::forms
