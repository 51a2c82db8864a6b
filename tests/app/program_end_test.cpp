#include "main_window_fixture.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QSlider>
#include <QTimer>

using tonewick::playback::midi::kNoteOff;
using tonewick::playback::midi::kNoteOn;

// Closing the main window ends the program, whatever else is open; closing another window
// only hides it.
class ProgramEndTest : public QObject {
    Q_OBJECT
private slots:
    void closingAnotherWindowOnlyHidesIt() {
        MainWindowFixture fixture;
        QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
        fixture.form1->show();
        fixture.form3->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture.form3));
        fixture.form3->close();
        QVERIFY(!fixture.form3->isVisible());
        QVERIFY(fixture.form1->isVisible());
        QCOMPARE(lastWindowClosed.count(), 0);
    }

    void closingMainWindowEndsProgramAndSilencesTheNote() {
        MainWindowFixture fixture;
        fixture.form1->show();
        fixture.form2->show();
        fixture.form1->findChild<QSlider*>(QStringLiteral("TrackBar1"))->setValue(50);
        fixture.setScript("TTTT");
        fixture.form1->Button4Click();
        QTRY_VERIFY(!fixture.log->values().empty() && fixture.log->values().back() == kNoteOn);

        QTimer::singleShot(0, fixture.form1, &QWidget::close);
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);

        fixture.shutDown();
        QCOMPARE(fixture.log->values().back(), kNoteOff);
        QCOMPARE(fixture.log->closeCount(), 1);
    }
};

TONEWICK_WIDGET_TEST_MAIN(ProgramEndTest)
#include "program_end_test.moc"
