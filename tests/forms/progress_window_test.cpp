#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "support/temp_folder.h"
#include "test_main.h"

#include "copy/copy_check.h"
#include "forms/copy_check_view.h"
#include "forms/progress_window.h"
#include "progress/progress_record.h"
#include "progress/progress_service.h"
#include "progress/record_export.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>

#include <memory>
#include <optional>

namespace {

using tonewick::progress::kLessonDrill;
using tonewick::progress::kRandomDrill;
using tonewick::progress::ProgressRecord;
using tonewick::progress::ProgressService;

constexpr int kWaitMs = 30000;

QDateTime juneNoon(int day) {
    return QDateTime(QDate(2026, 6, day), QTime(12, 0));
}

tonewick::progress::CheckRecord check(int day, const QString& drill, const char* sent,
                                      const char* copied) {
    return {juneNoon(day), drill, 0, 20.0, 20.0, tonewick::copy::checkCopy(sent, copied).marks, {}};
}

QStringList listLines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) {
        lines << list->item(i)->text();
    }
    return lines;
}

} // namespace

// The Progress window on a filled record: the bars in order with their values, the
// confusions in words, the figures as text and the CSV's rows.
class ProgressWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        folder.emplace();
        path = QString::fromStdString((folder->path() / "progress.sqlite").string());
        {
            ProgressRecord record;
            QVERIFY(record.open(path) == tonewick::progress::RecordStatus::Open);
            QVERIFY(record.store(check(1, kRandomDrill, "hhhhe", "5h5he")));
            QVERIFY(record.store(check(2, kLessonDrill, "sssh", "s5sh")));
            QVERIFY(record.store(check(3, kRandomDrill, "ee", "e")));
        }
        service = std::make_unique<ProgressService>();
        QSignalSpy opened(service.get(), &ProgressService::opened);
        service->open(path);
        QVERIFY(opened.wait(kWaitMs));
        window = std::make_unique<ProgressWindow>(*service);
        QSignalSpy shown(window.get(), &ProgressWindow::figuresShown);
        window->setRange(QDate(2026, 6, 1), QDate(2026, 6, 30));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        waitForFigures(shown);
    }
    void cleanup() {
        window.reset();
        service.reset();
        folder.reset();
    }

    void barsWeakestFirst() {
        checkBars({"H", "E", "S"}, {60.0, 200.0 / 3, 200.0 / 3});
        auto* drill = window->findChild<QComboBox*>(QStringLiteral("drillBox"));
        QSignalSpy shown(window.get(), &ProgressWindow::figuresShown);
        drill->setFocus();
        QTest::keyClick(drill, Qt::Key_End); // "QSOs"
        QCOMPARE(drill->currentText(), QStringLiteral("QSOs"));
        QTest::keyClick(drill, Qt::Key_Up); // "Recognition"
        QCOMPARE(drill->currentText(), QStringLiteral("Recognition"));
        QTest::keyClick(drill, Qt::Key_Up); // "Sprint"
        QTest::keyClick(drill, Qt::Key_Up); // "Sending"
        QCOMPARE(drill->currentText(), QStringLiteral("Sending"));
        QTest::keyClick(drill, Qt::Key_Up); // "Random"
        QCOMPARE(drill->currentText(), QStringLiteral("Random"));
        waitForFigures(shown);
        checkBars({"H", "E"}, {50.0, 200.0 / 3});
    }

    void confusionsAndTextForAScreenReader() {
        const auto* list = window->findChild<QListWidget*>(QStringLiteral("confusionList"));
        QCOMPARE(listLines(list), (QStringList{QStringLiteral("H copied as 5: 2 of 5"),
                                               QStringLiteral("S copied as 5: 1 of 3")}));
        const QString text =
            window->findChild<QPlainTextEdit*>(QStringLiteral("figuresText"))->toPlainText();
        for (const char* line : {"H: 60% (3 of 5)", "E: 67% (2 of 3)", "H copied as 5: 2 of 5",
                                 "2026-06-02: 75%, 4 characters sent"}) {
            QVERIFY2(text.contains(QString::fromLatin1(line)), line);
        }
        for (const char* name :
             {"fromEdit", "toEdit", "drillBox", "exportButton", "confusionList", "figuresText",
              "chartTabs", "characterScroll", "characterChart", "dayChart", "fistChart",
              "spacingChart", "sprintChart", "recognitionChart", "qsoChart"}) {
            QVERIFY2(
                !window->findChild<QWidget*>(QString::fromLatin1(name))->accessibleName().isEmpty(),
                name);
        }
        QVERIFY(!window->findChild<QTabWidget*>(QStringLiteral("chartTabs"))
                     ->tabBar()
                     ->accessibleName()
                     .isEmpty());
    }

    // Each day of the range at its place: June 1 is the first day.
    void daysAsLines() {
        auto* view = window->findChild<QChartView*>(QStringLiteral("dayChart"));
        const auto series = view->chart()->series();
        QCOMPARE(series.size(), 2);
        const auto* accuracy = qobject_cast<QLineSeries*>(series[0]);
        const auto* sent = qobject_cast<QLineSeries*>(series[1]);
        QCOMPARE(sent->name(), QStringLiteral("Characters sent"));
        QCOMPARE(accuracy->points(), (QList<QPointF>{{0, 60.0}, {1, 75.0}, {2, 50.0}}));
        QCOMPARE(sent->points(), (QList<QPointF>{{0, 5.0}, {1, 4.0}, {2, 2.0}}));
    }

    // One run, one score: the day's percentage is the one its check showed, extra characters
    // counted against it as they were there, and the count is of the characters sent.
    void aDayScoresAsItsCheckShowed() {
        const std::string sent = "kmuuk mmkuu kkmum";
        const auto copied = tonewick::copy::checkCopy(sent, "kmuk mmxkuu kkmum");
        QCOMPARE(copied.count(tonewick::copy::Mark::Extra), 1);
        {
            QSignalSpy shown(window.get(), &ProgressWindow::figuresShown);
            QSignalSpy stored(service.get(), &ProgressService::checkStored);
            service->storeCheck({juneNoon(9), kLessonDrill, 2, 20.0, 20.0, copied.marks, {}});
            QVERIFY(stored.wait(kWaitMs));
            waitForFigures(shown);
        }
        const QString shownScore = tonewick::forms::accuracyText(copied);
        const QString percent = QString::number(copied.accuracyPercent(), 'f', 0);
        QVERIFY2(shownScore.endsWith(percent + QStringLiteral(" %")), qPrintable(shownScore));
        const QString text =
            window->findChild<QPlainTextEdit*>(QStringLiteral("figuresText"))->toPlainText();
        const QString line = QStringLiteral("2026-06-09: %1%, 15 characters sent").arg(percent);
        QVERIFY2(text.contains(line), qPrintable(text));
        auto* view = window->findChild<QChartView*>(QStringLiteral("dayChart"));
        const auto* accuracy = qobject_cast<QLineSeries*>(view->chart()->series()[0]);
        const auto* sentLine = qobject_cast<QLineSeries*>(view->chart()->series()[1]);
        QCOMPARE(accuracy->points().back(), QPointF(8, copied.accuracyPercent()));
        QCOMPARE(sentLine->points().back(), QPointF(8, 15.0));
    }

    // With every character of the course in the record, every bar's label shows whole: at
    // the window's first width the chart scrolls sideways, and a wide window shows it all.
    void everyCharactersLabelShows_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("first width") << 900;
        QTest::newRow("wide") << 1280;
    }
    void everyCharactersLabelShows() {
        QFETCH(int, width);
        const std::string all = "KMURESNAPTLWI.JZ=FOY,VG5/Q92H38B?47C1D60X";
        {
            QSignalSpy stored(service.get(), &ProgressService::checkStored);
            service->storeCheck({juneNoon(10),
                                 kLessonDrill,
                                 40,
                                 20.0,
                                 20.0,
                                 tonewick::copy::checkCopy(all, all).marks,
                                 {}});
            QVERIFY(stored.wait(kWaitMs));
        }
        QSignalSpy shown(window.get(), &ProgressWindow::figuresShown);
        window->resize(width, window->height());
        window->refresh();
        waitForFigures(shown);
        auto* view = window->findChild<QChartView*>(QStringLiteral("characterChart"));
        (void)view->grab();
        QStringList texts;
        for (QGraphicsItem* item : view->scene()->items()) {
            if (const auto* label = dynamic_cast<QGraphicsTextItem*>(item)) {
                texts << label->toPlainText();
            }
        }
        for (const char c : all) {
            const QString label(QChar::fromLatin1(c));
            QVERIFY2(texts.contains(label),
                     qPrintable(label + QStringLiteral(" in ") + texts.join(QLatin1Char(' '))));
        }
        auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("characterScroll"));
        QCOMPARE(scroll->horizontalScrollBar()->maximum() > 0, width < 1200);
    }

    // With a month of every drill in the record, every chart at the window's first size
    // shows each of its texts whole: titles, labels, the legend.
    void noChartCutsAText() {
        QSignalSpy stored(service.get(), &ProgressService::checkStored);
        for (int day = 1; day <= 28; ++day) {
            tonewick::progress::CheckRecord sending =
                check(day, tonewick::progress::kSendingDrill, "cq de k", "cq de k");
            sending.fist = tonewick::progress::FistMeasures{
                15.0 + day / 7.0, 2.8, 0.5, 1.2, 3.1, 6.4, 0.2, 0.2, 0.3, 0.3, 0.3, 60 + day};
            service->storeCheck(sending);
            service->storeRecognitionAnswer(
                {juneNoon(day), 'K', 'K', 900 - 10 * day, true},
                check(day, tonewick::progress::kRecognitionDrill, "K", "K"));
            tonewick::progress::SprintAttemptRecord sprint;
            sprint.time = juneNoon(day);
            sprint.kind = QStringLiteral("calls");
            sprint.topWpm = 20 + day;
            sprint.points = 20'000 + 1'000 * day;
            service->storeSprintAttempt(sprint);
        }
        QTRY_COMPARE_WITH_TIMEOUT(stored.count(), 56, kWaitMs);
        QSignalSpy shown(window.get(), &ProgressWindow::figuresShown);
        window->refresh();
        waitForFigures(shown);
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("chartTabs"));
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            for (QChartView* view : tabs->currentWidget()->findChildren<QChartView*>()) {
                (void)view->grab();
                for (QGraphicsItem* item : view->scene()->items()) {
                    const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
                    if (text != nullptr && text->isVisible()) {
                        QVERIFY2(!text->toPlainText().contains(QChar(0x2026)) &&
                                     !text->toPlainText().contains(QStringLiteral("...")),
                                 qPrintable(view->objectName() + QStringLiteral(": ") +
                                            text->toPlainText()));
                    }
                }
            }
        }
    }

    // Each chart's tab is reached by its mnemonic, and from the tab bar by the arrow keys.
    void chartsByKeyboard() {
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("chartTabs"));
        window->activateWindow();
        QTest::keyClick(window.get(), Qt::Key_Y, Qt::AltModifier);
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("daysPage"));
        QTest::keyClick(window.get(), Qt::Key_R, Qt::AltModifier);
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("recognitionPage"));
        tabs->tabBar()->setFocus();
        QTest::keyClick(tabs->tabBar(), Qt::Key_Left);
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("sprintPage"));
        QTest::keyClick(window.get(), Qt::Key_Q, Qt::AltModifier);
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("qsoPage"));
        QCOMPARE(tabs->count(), 7);
    }

    // Export CSV asks for a file name and writes the chosen range and drill there.
    void exportThroughTheSaveDialog() {
        const QString csv = QString::fromStdString((folder->path() / "mine.csv").string());
        ModalWatcher watcher([&csv](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            typeFileName(files, csv);
            dialog.accept(); // QFileDialog's own accept, reached through QDialog's
        });
        QSignalSpy finished(service.get(), &ProgressService::exportFinished);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("exportButton")),
                          Qt::LeftButton);
        QVERIFY(finished.wait(kWaitMs));
        QVERIFY(finished.at(0).at(0).toBool());
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 13); // the header, 11 characters, the empty end
        QCOMPARE(lines[0], tonewick::progress::kCsvHeader);
        // Characters as the window shows them; a random check has no reaction time or fist.
        const QString noMeasures = QStringLiteral(",,,,,,,,,,,,,");
        QVERIFY(lines[1].endsWith(QStringLiteral(",random,0,0,H,5,wrong,20,20") + noMeasures));
        // "ee" copied as "e": the copy check pairs the first and marks the later one missed.
        QVERIFY(lines[10].endsWith(QStringLiteral(",random,0,0,E,E,right,20,20") + noMeasures));
        QVERIFY(lines[11].endsWith(QStringLiteral(",random,0,1,E,,missed,20,20") + noMeasures));
        QVERIFY(window->findChild<QLabel*>(QStringLiteral("statusLabel"))
                    ->text()
                    .startsWith(QStringLiteral("Exported to")));
    }

    // A record held by another running Tonewick: the message, and no export.
    void withoutARecord() {
        ProgressService second;
        QSignalSpy unavailable(&second, &ProgressService::unavailable);
        second.open(path);
        QVERIFY(unavailable.wait(kWaitMs));
        ProgressWindow other(second);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QVERIFY(!other.findChild<QPushButton*>(QStringLiteral("exportButton"))->isEnabled());
        QVERIFY(other.findChild<QLabel*>(QStringLiteral("statusLabel"))
                    ->text()
                    .contains(QStringLiteral("in use by another running Tonewick")));
    }

    // "&Progress" follows "&Lessons" in "&Trainning" and shows the window.
    void reachedFromTheTrainningMenu() {
        MainWindowFixture main;
        window->hide();
        main.form1->setMenuWindow(QStringLiteral("Progress1"), window.get());
        auto* trainning = main.form1->findChild<QMenu*>(QStringLiteral("Trainning1"));
        const auto actions = trainning->actions();
        QVERIFY(actions.size() >= 3);
        const auto lessons = std::find_if(actions.begin(), actions.end(), [](QAction* action) {
            return action->text() == QStringLiteral("&Lessons");
        });
        QVERIFY(lessons != actions.end() && lessons + 1 != actions.end());
        QCOMPARE((*(lessons + 1))->text(), QStringLiteral("&Progress"));
        (*(lessons + 1))->trigger();
        QVERIFY(window->isVisible());
    }

private:
    void waitForFigures(QSignalSpy& shown) {
        // The first answer may be for the range the window opened with.
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), kWaitMs);
        QTest::qWait(50);
    }

    void checkBars(const QStringList& categories, const QList<double>& values) {
        auto* view = window->findChild<QChartView*>(QStringLiteral("characterChart"));
        const auto series = view->chart()->series();
        QCOMPARE(series.size(), 1);
        const auto* bars = qobject_cast<QBarSeries*>(series.front());
        QVERIFY(bars != nullptr);
        const QBarSet* set = bars->barSets().front();
        QCOMPARE(set->count(), values.size());
        for (int i = 0; i < values.size(); ++i) {
            QVERIFY2(qAbs(set->at(i) - values[i]) < 1e-9, qPrintable(QString::number(i)));
        }
        auto* axis = qobject_cast<QBarCategoryAxis*>(view->chart()->axes(Qt::Horizontal).front());
        QCOMPARE(axis->categories(), categories);
    }

    std::optional<tonewick::test::TempFolder> folder;
    QString path;
    std::unique_ptr<ProgressService> service;
    std::unique_ptr<ProgressWindow> window;
};

TONEWICK_WIDGET_TEST_MAIN(ProgressWindowTest)
#include "progress_window_test.moc"
