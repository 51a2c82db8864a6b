#include "main_window_fixture.h"
#include "test_main.h"

#include "course/recognition_drill.h"
#include "course/sprint_attempt.h"
#include "forms/lessons_window.h"
#include "forms/recognition_window.h"
#include "forms/sprint_window.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>

#include <optional>

// The drills' windows by the keys a learner presses besides the answers: a mnemonic while
// an answer is asked for, Escape during a run and after it, the end of an attempt.
class DrillKeysTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        fixture.emplace();
        fixture->form1->findChild<QSlider*>(QStringLiteral("TrackBar1"))->setValue(10);
        fixture->form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture->form1));
    }
    void cleanup() { fixture.reset(); }

    // After the last item is answered the status line counts its points too, and stays on it.
    void theLastItemsPointsCount() {
        auto& sprint = fixture->windows->sprint();
        sprint.findChild<QSpinBox*>("speedBox")->setValue(60);
        sprint.findChild<QCheckBox*>("fixedSpeedBox")->setChecked(true);
        show(sprint);
        QTest::keyClick(sprint.focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(sprint.attempt().has_value());
        auto* answer = sprint.findChild<QLineEdit*>("answerEdit");
        while (!sprint.attempt()->finished()) {
            QTest::keyClicks(answer, QString::fromStdString(sprint.attempt()->current()));
            QTest::keyClick(answer, Qt::Key_Return);
        }
        const int total = sprint.attempt()->totalPoints();
        QCOMPARE(sprint.attempt()->answered().size(),
                 static_cast<std::size_t>(tonewick::course::kSprintItems));
        QCOMPARE(sprint.findChild<QLabel*>("statusLabel")->text(),
                 QStringLiteral("Item 50 of 50 \u00b7 60 WPM \u00b7 %1 points").arg(total));
    }

    // Alt+S is Start's mnemonic, and Start is disabled while an attempt runs: the key must
    // not reach the answer as an "s".
    void aMnemonicNeverTypesIntoTheSprintsAnswer() {
        auto& sprint = fixture->windows->sprint();
        show(sprint);
        QTest::keyClick(sprint.focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(sprint.attempt().has_value());
        auto* answer = sprint.findChild<QLineEdit*>("answerEdit");
        QCOMPARE(sprint.focusWidget(), answer);
        const std::string item = sprint.attempt()->current();
        QTest::keyClick(answer, Qt::Key_S, Qt::AltModifier);
        QTest::keyClicks(answer, QString::fromStdString(item));
        QTest::keyClick(answer, Qt::Key_Return);
        QCOMPARE(sprint.attempt()->answered().front().typed, item);
        QVERIFY(sprint.attempt()->answered().front().exact);
    }

    // Every box that takes a copy or an answer keeps Alt+letter out of it.
    void noMnemonicTypesIntoACopy() {
        auto& recognition = fixture->windows->recognition();
        show(recognition);
        QTest::keyClick(recognition.focusWidget(), Qt::Key_Return);
        QVERIFY(recognition.isRunning());
        QSignalSpy answered(&recognition, &RecognitionWindow::answered);
        QTest::keyClick(recognition.findChild<QLineEdit*>("answerEdit"), Qt::Key_K,
                        Qt::AltModifier);
        QTest::qWait(50);
        QCOMPARE(answered.count(), 0);
        QVERIFY(recognition.findChild<QLabel*>("messageLabel")->text().isEmpty());
        QTest::keyClick(recognition.focusWidget(), Qt::Key_Escape);

        for (QWidget* window : {static_cast<QWidget*>(&fixture->windows->lessons()),
                                static_cast<QWidget*>(fixture->form4)}) {
            show(*window);
            auto* copy =
                window->findChild<QLineEdit*>(window == fixture->form4 ? "Edit1" : "copyEdit");
            copy->setFocus();
            QTest::keyClick(copy, Qt::Key_S, Qt::AltModifier);
            QTest::keyClicks(copy, QStringLiteral("km"));
            QCOMPARE(copy->text(), QStringLiteral("km"));
        }
    }

    // Escape ends an attempt and leaves the window open with its result; the next closes it.
    void escapeEndsTheAttemptThenClosesTheWindow() {
        auto& sprint = fixture->windows->sprint();
        show(sprint);
        QTest::keyClick(sprint.focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(sprint.attempt().has_value());
        QTest::keyClick(sprint.focusWidget(), Qt::Key_Escape);
        QVERIFY(sprint.findChild<QPushButton*>("startButton")->isEnabled());
        QVERIFY(sprint.isVisible());
        QTest::keyClick(sprint.focusWidget(), Qt::Key_Escape);
        QVERIFY(!sprint.isVisible());
    }

    // "It was M: type M to go on." belongs to the character asked: Escape takes it away, and
    // the next drill asks afresh, a character unanswered in its window being a miss again.
    void escapeEndsTheWaitForTheRightKey() {
        auto& recognition = fixture->windows->recognition();
        recognition.findChild<QDoubleSpinBox*>("answerWindowBox")->setValue(0.5);
        show(recognition);
        QSignalSpy answered(&recognition, &RecognitionWindow::answered);
        auto* message = recognition.findChild<QLabel*>("messageLabel");
        QTest::keyClick(recognition.focusWidget(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, 5000); // nothing typed: a miss
        QVERIFY(message->text().startsWith(QStringLiteral("It was ")));
        QTest::keyClick(recognition.focusWidget(), Qt::Key_Escape);
        QVERIFY(!recognition.isRunning());
        QVERIFY2(message->text().isEmpty(), qPrintable(message->text()));
        QVERIFY(recognition.isVisible());

        recognition.findChild<QPushButton*>("startButton")->click();
        QVERIFY(recognition.isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 2, 5000);
        QVERIFY(!answered.at(1).at(0).value<tonewick::course::RecognitionAnswer>().inTime);
        QTest::keyClick(recognition.focusWidget(), Qt::Key_Escape);
        QTest::keyClick(recognition.focusWidget(), Qt::Key_Escape);
        QVERIFY(!recognition.isVisible());
    }

private:
    void show(QWidget& window) {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    std::optional<MainWindowFixture> fixture;
};

TONEWICK_WIDGET_TEST_MAIN(DrillKeysTest)

#include "drill_keys_test.moc"
