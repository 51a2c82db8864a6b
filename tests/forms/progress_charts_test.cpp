#include "test_main.h"

#include "forms/progress_charts.h"

#include <QAbstractAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QValueAxis>

#include <functional>
#include <memory>

namespace {

using tonewick::progress::ProgressFigures;

// A chart shown as the window shows it, laid out so that its labels are what a learner sees.
struct ShownChart {
    explicit ShownChart(QChart* chart, QSize size = {860, 320}) : view(chart) {
        view.resize(size);
        view.show();
        (void)QTest::qWaitForWindowExposed(&view);
        (void)view.grab();
    }
    QChart& chart() { return *view.chart(); }
    // Every text the scene draws: titles, axis labels, the legend.
    QStringList texts() {
        QStringList found;
        for (QGraphicsItem* item : view.scene()->items()) {
            if (const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
                text != nullptr && text->isVisible()) {
                found << text->toPlainText();
            }
        }
        return found;
    }
    QChartView view;
};

ProgressFigures figuresOf(const QDate& from, const QDate& to) {
    ProgressFigures figures;
    figures.query = {from, to, {}};
    return figures;
}

QDate june(int day) {
    return QDate(2026, 6, day);
}

using ChartMaker = std::function<QChart*(const ProgressFigures&)>;

// Figures with one day of everything on @p day: a day of checks at 100 %, sending, a sprint
// and recognition.
ProgressFigures oneOfEach(const QDate& from, const QDate& to, const QDate& day) {
    ProgressFigures figures = figuresOf(from, to);
    figures.days = {{day, 40, 40, 0}};
    figures.fistDays = {{day, 2, 81.0, 18.5, 1.1, 3.4, 0.0}};
    figures.sprintDays = {{day, 3, 12400, 38.0}};
    figures.recognitionDays = {{day, 50, 50, 640}};
    figures.qsoDays = {{day, 4, 15, 20, 88.0}};
    return figures;
}

const std::pair<const char*, ChartMaker> kDayCharts[] = {
    {"days", tonewick::forms::makeDayChart},
    {"fist", tonewick::forms::makeFistChart},
    {"spacing", tonewick::forms::makeSpacingChart},
    {"sprint", tonewick::forms::makeSprintChart},
    {"recognition", tonewick::forms::makeRecognitionChart},
    {"qso", tonewick::forms::makeQsoChart},
};

} // namespace

class ProgressChartsTest : public QObject {
    Q_OBJECT
private slots:
    void dayAxisLabelsEachDayOnce_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("step");
        QTest::newRow("one day") << june(1) << june(1) << 1;
        QTest::newRow("three days") << june(1) << june(3) << 1;
        QTest::newRow("two weeks") << june(1) << june(14) << 2;
        QTest::newRow("four weeks") << june(1) << june(28) << 7;
        QTest::newRow("a quarter") << june(1) << june(1).addDays(89) << 14;
        QTest::newRow("across a new year") << QDate(2026, 12, 20) << QDate(2027, 1, 10) << 7;
    }
    // Each label is a day of the range, at that day, and no day is named twice; every label
    // shows whole.
    void dayAxisLabelsEachDayOnce() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, step);
        for (const auto& [name, make] : kDayCharts) {
            ShownChart shown(make(oneOfEach(from, to, from)));
            auto* days = qobject_cast<QCategoryAxis*>(shown.chart().axes(Qt::Horizontal).front());
            QVERIFY2(days != nullptr, name);
            const QStringList labels = days->categoriesLabels();
            QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
            QCOMPARE(labels.size(), static_cast<int>(from.daysTo(to)) / step + 1);
            for (int i = 0; i < labels.size(); ++i) {
                QCOMPARE(days->endValue(labels[i]), static_cast<qreal>(i * step));
            }
            QVERIFY(days->min() < 0.0 && days->max() > from.daysTo(to));
            const QStringList texts = shown.texts();
            for (const QString& label : labels) {
                QVERIFY2(texts.count(label) == 1, qPrintable(label + QLatin1Char(' ') + name));
            }
        }
    }

    // Every axis of every chart says what it measures.
    void everyAxisHasATitle() {
        const QDate day = june(2);
        std::vector<QChart*> charts{tonewick::forms::makeCharacterChart(figuresOf(day, day))};
        for (const auto& [name, make] : kDayCharts) {
            charts.push_back(make(oneOfEach(june(1), june(28), day)));
        }
        for (QChart* chart : charts) {
            const std::unique_ptr<QChart> owned(chart);
            QCOMPARE(chart->axes(Qt::Horizontal).size(), 1);
            QVERIFY(!chart->axes(Qt::Vertical).isEmpty());
            for (const QAbstractAxis* axis : chart->axes()) {
                QVERIFY2(!axis->titleText().isEmpty(), qPrintable(chart->title()));
            }
        }
    }

    // A point on the top tick (a day at 100 %, the most characters, the best points) is drawn
    // whole inside the plot, not cut in half by its edge.
    void pointsOnTheHighestTickAreWhole() {
        for (const auto& [name, make] : kDayCharts) {
            ShownChart shown(make(oneOfEach(june(1), june(28), june(5))));
            const QRectF plot = shown.chart().plotArea();
            for (QAbstractSeries* series : shown.chart().series()) {
                auto* line = qobject_cast<QLineSeries*>(series);
                for (const QPointF& point : line->points()) {
                    const QPointF at = shown.chart().mapToPosition(point, line);
                    // The marker's size is its radius as Qt 6.4 draws it; taken as the
                    // radius it is whole under either reading.
                    QVERIFY2(at.y() - line->markerSize() >= plot.top(),
                             qPrintable(
                                 QStringLiteral("%1: %2").arg(QLatin1String(name), line->name())));
                }
            }
        }
    }

    // The sending, sprint, recognition and QSO days as points on their days; a space no check
    // measured and a day without a key in time are no point at all.
    void drillDaysAsPoints() {
        ProgressFigures figures = figuresOf(june(1), june(28));
        figures.fistDays = {{june(3), 1, 70.0, 16.0, 1.2, 3.5, 0.0},
                            {june(4), 2, 82.0, 18.0, 1.0, 3.1, 6.6}};
        figures.sprintDays = {{june(4), 2, 9000, 31.0}};
        figures.recognitionDays = {{june(2), 10, 0, std::nullopt}, {june(3), 10, 8, 550}};
        figures.qsoDays = {{june(5), 2, 0, 0, std::nullopt}, {june(6), 1, 3, 4, 90.0}};
        const auto values = [](QChart* made, int series) {
            const std::unique_ptr<QChart> chart(made);
            return qobject_cast<QLineSeries*>(chart->series().at(series))->points();
        };
        using namespace tonewick::forms;
        QCOMPARE(values(makeFistChart(figures), 0), (QList<QPointF>{{2, 70.0}, {3, 82.0}}));
        QCOMPARE(values(makeFistChart(figures), 1), (QList<QPointF>{{2, 16.0}, {3, 18.0}}));
        QCOMPARE(values(makeSpacingChart(figures), 1), (QList<QPointF>{{2, 3.5}, {3, 3.1}}));
        QCOMPARE(values(makeSpacingChart(figures), 2), (QList<QPointF>{{3, 6.6}}));
        QCOMPARE(values(makeSprintChart(figures), 0), (QList<QPointF>{{3, 9000.0}}));
        QCOMPARE(values(makeSprintChart(figures), 1), (QList<QPointF>{{3, 31.0}}));
        QCOMPARE(values(makeRecognitionChart(figures), 0), (QList<QPointF>{{1, 0.0}, {2, 80.0}}));
        QCOMPARE(values(makeRecognitionChart(figures), 1), (QList<QPointF>{{2, 550.0}}));
        // A day whose QSOs had no log checked has no point for the fields.
        QCOMPARE(values(makeQsoChart(figures), 0), (QList<QPointF>{{5, 75.0}}));
        QCOMPARE(values(makeQsoChart(figures), 1), (QList<QPointF>{{4, 2.0}, {5, 1.0}}));
    }
};

TONEWICK_WIDGET_TEST_MAIN(ProgressChartsTest)
#include "progress_charts_test.moc"
