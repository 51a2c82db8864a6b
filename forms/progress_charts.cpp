#include "forms/progress_charts.h"

#include "forms/chart_axes.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <functional>
#include <optional>

namespace tonewick::forms {

namespace {

using progress::ProgressFigures;

// A bar's label shows whole when its category is this many times as wide as the widest label
// (the axis keeps some of the width as padding); the axes and margins beside the bars take
// about kChartFrame pixels.
constexpr int kCategoryWidthPerLabelWidth = 2;
constexpr int kChartFrame = 140;

QCategoryAxis* rangeAxis(const ProgressFigures& figures) {
    return dayAxis(figures.query.from, figures.query.to);
}

template <typename Day> using DayValue = std::function<std::optional<double>(const Day&)>;

// Two lines over the days, one on each side's axis; a day without a value has no point.
template <typename Day>
QChart* twoLineChart(const QString& title, const ProgressFigures& figures,
                     const std::vector<Day>& days, QLineSeries* left, QValueAxis* leftAxis,
                     const DayValue<Day>& leftValue, QLineSeries* right,
                     const std::function<QValueAxis*(double)>& rightAxis,
                     const DayValue<Day>& rightValue) {
    QChart* chart = titledChart(title);
    double highest = 0.0;
    for (const Day& day : days) {
        const qreal x = dayOffset(figures.query.from, day.day);
        if (const auto value = leftValue(day)) {
            left->append(x, *value);
        }
        if (const auto value = rightValue(day)) {
            right->append(x, *value);
            highest = std::max(highest, *value);
        }
    }
    QCategoryAxis* axis = rangeAxis(figures);
    attach(*chart, left, axis, leftAxis);
    attach(*chart, right, axis, rightAxis(highest), Qt::AlignRight);
    return chart;
}

} // namespace

QChart* makeCharacterChart(const ProgressFigures& figures) {
    QChart* chart = titledChart(QObject::tr("Accuracy per character, weakest first"));
    auto* bars = new QBarSet(QObject::tr("Accuracy (%)"));
    QStringList categories;
    for (const auto& c : figures.characters) {
        *bars << c.percent();
        categories << progress::displayCharacter(c.character);
    }
    auto* series = new QBarSeries;
    series->append(bars);
    chart->addSeries(series);
    auto* characters = new QBarCategoryAxis;
    characters->setTitleText(QObject::tr("Character"));
    characters->append(categories);
    QValueAxis* percents = percentAxis(QObject::tr("Accuracy (%)"));
    chart->addAxis(characters, Qt::AlignBottom);
    chart->addAxis(percents, Qt::AlignLeft);
    series->attachAxis(characters);
    series->attachAxis(percents);
    chart->legend()->hide();
    return chart;
}

int characterChartWidth(const ProgressFigures& figures, const QFont& labelFont) {
    const QFontMetrics metrics(labelFont);
    int widest = 0;
    for (const auto& c : figures.characters) {
        widest =
            std::max(widest, metrics.horizontalAdvance(progress::displayCharacter(c.character)));
    }
    return kChartFrame +
           static_cast<int>(figures.characters.size()) * widest * kCategoryWidthPerLabelWidth;
}

QChart* makeDayChart(const ProgressFigures& figures) {
    using Day = progress::DayFigures;
    return twoLineChart<Day>(
        QObject::tr("Accuracy and characters sent per day"), figures, figures.days,
        dayLine(QObject::tr("Accuracy (%)")), percentAxis(QObject::tr("Accuracy (%)")),
        [](const Day& day) { return day.percent(); }, dayLine(QObject::tr("Characters sent")),
        [](double most) {
            return valueAxis(QObject::tr("Characters sent"), most, QStringLiteral("%d"));
        },
        [](const Day& day) { return static_cast<double>(day.sent); });
}

QChart* makeFistChart(const ProgressFigures& figures) {
    using Day = progress::FistDay;
    return twoLineChart<Day>(
        QObject::tr("Fist score and speed per day"), figures, figures.fistDays,
        dayLine(QObject::tr("Fist score")),
        valueAxis(QObject::tr("Fist score"), 100.0, QStringLiteral("%d")),
        [](const Day& day) { return day.score; }, dayLine(QObject::tr("Speed (WPM)")),
        [](double fastest) {
            return valueAxis(QObject::tr("Speed (WPM)"), fastest, QStringLiteral("%d"));
        },
        [](const Day& day) { return day.wpm; });
}

QChart* makeSpacingChart(const ProgressFigures& figures) {
    QChart* chart = titledChart(QObject::tr("Spaces per day, in dits (ideal 1, 3 and 7)"));
    using Day = progress::FistDay;
    const std::pair<QString, double Day::*> spaces[] = {
        {QObject::tr("Between elements"), &Day::elementGap},
        {QObject::tr("Between characters"), &Day::characterGap},
        {QObject::tr("Between words"), &Day::wordGap}};
    double longest = 7.0;
    for (const Day& day : figures.fistDays) {
        longest = std::max({longest, day.elementGap, day.characterGap, day.wordGap});
    }
    QCategoryAxis* days = rangeAxis(figures);
    QValueAxis* dits = valueAxis(QObject::tr("Space (dits)"), longest, QStringLiteral("%d"));
    for (const auto& [name, member] : spaces) {
        QLineSeries* line = dayLine(name);
        for (const Day& day : figures.fistDays) {
            // A space no check of the day could measure is left out, not drawn as 0.
            if (day.*member > 0.0) {
                line->append(dayOffset(figures.query.from, day.day), day.*member);
            }
        }
        attach(*chart, line, days, dits);
    }
    return chart;
}

QChart* makeSprintChart(const ProgressFigures& figures) {
    using Day = progress::SprintDay;
    double most = 0.0;
    for (const Day& day : figures.sprintDays) {
        most = std::max(most, static_cast<double>(day.bestPoints));
    }
    return twoLineChart<Day>(
        QObject::tr("Sprints per day"), figures, figures.sprintDays,
        dayLine(QObject::tr("Best points")),
        valueAxis(QObject::tr("Best points"), most, QStringLiteral("%d")),
        [](const Day& day) { return static_cast<double>(day.bestPoints); },
        dayLine(QObject::tr("Highest speed (WPM)")),
        [](double fastest) {
            return valueAxis(QObject::tr("Top speed (WPM)"), fastest, QStringLiteral("%d"));
        },
        [](const Day& day) { return day.topWpm; });
}

QChart* makeRecognitionChart(const ProgressFigures& figures) {
    using Day = progress::RecognitionDay;
    QChart* chart = twoLineChart<Day>(
        QObject::tr("Recognition per day"), figures, figures.recognitionDays,
        dayLine(QObject::tr("Answered in time (%)")), percentAxis(QObject::tr("In time (%)")),
        [](const Day& day) { return day.inTimePercent(); },
        dayLine(QObject::tr("Median reaction time (ms)")),
        [](double slowest) {
            return valueAxis(QObject::tr("Reaction (ms)"), slowest, QStringLiteral("%d"));
        },
        [](const Day& day) -> std::optional<double> {
            // A day without a key in time has no reaction time to draw.
            if (!day.medianMs) {
                return std::nullopt;
            }
            return static_cast<double>(*day.medianMs);
        });
    return chart;
}

QChart* makeQsoChart(const ProgressFigures& figures) {
    using Day = progress::QsoDay;
    return twoLineChart<Day>(
        QObject::tr("QSOs per day"), figures, figures.qsoDays,
        dayLine(QObject::tr("Log fields right (%)")), percentAxis(QObject::tr("Fields right (%)")),
        [](const Day& day) { return day.fieldsPercent(); }, dayLine(QObject::tr("QSOs")),
        [](double most) { return valueAxis(QObject::tr("QSOs"), most, QStringLiteral("%d")); },
        [](const Day& day) { return static_cast<double>(day.qsos); });
}

} // namespace tonewick::forms
