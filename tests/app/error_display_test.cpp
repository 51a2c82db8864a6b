#include "app/error_display.h"

#include "modal_watcher.h"
#include "test_main.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <stdexcept>

using tonewick::app::errorDisplayText;
using tonewick::app::showError;

class ErrorDisplayTest : public QObject {
    Q_OBJECT
private slots:
    void fullStopRule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "File not found"
                                << "File not found.";
        QTest::newRow("digit") << "I/O error 103"
                               << "I/O error 103.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("exclamation") << "Stop!"
                                     << "Stop!";
        QTest::newRow("closing bracket") << "failed (disk)"
                                         << "failed (disk)";
        QTest::newRow("hyphen sorts before") << "a-"
                                             << "a-";
        QTest::newRow("slash sorts after") << "a/"
                                           << "a/.";
        QTest::newRow("question mark sorts after") << "Why?"
                                                   << "Why?.";
        QTest::newRow("trailing blank") << "oops "
                                        << "oops ";
        QTest::newRow("accented letter") << "Fehler \u00e9"
                                         << "Fehler \u00e9.";
        QTest::newRow("empty") << ""
                               << "";
    }
    void fullStopRule() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(errorDisplayText(text), shown);
    }

    void boxHasTitleStopIconAndOk() {
        ModalWatcher watcher;
        showError(QStringLiteral("File not found"));
        QCOMPARE(watcher.seen().size(), 1u);
        const auto& box = watcher.seen().front();
        QCOMPARE(box.title, QStringLiteral("Tonewick 2"));
        QCOMPARE(box.text, QStringLiteral("File not found."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // A command that throws ends there; the error is shown and the next command still runs.
    void exceptionFromClickIsShownAndLoopGoesOn() {
        ModalWatcher watcher;
        QPushButton failing(QStringLiteral("Read"));
        QPushButton working(QStringLiteral("Count"));
        QObject::connect(&failing, &QPushButton::clicked,
                         [] { throw std::runtime_error("File not found"); });
        int clicks = 0;
        QObject::connect(&working, &QPushButton::clicked, [&clicks] { ++clicks; });
        failing.show();
        working.show();

        QTest::mouseClick(&failing, Qt::LeftButton);
        QCOMPARE(watcher.seen().size(), 1u);
        QCOMPARE(watcher.seen().front().text, QStringLiteral("File not found."));
        QVERIFY(!failing.isDown());

        QTest::mouseClick(&working, Qt::LeftButton);
        QCOMPARE(clicks, 1);
    }

    void exceptionFromQueuedWorkIsShownAndLoopGoesOn() {
        ModalWatcher watcher;
        bool laterRan = false;
        QTimer::singleShot(0, [] { throw std::out_of_range("Position out of range"); });
        QTimer::singleShot(20, [&laterRan] { laterRan = true; });
        QTRY_VERIFY(laterRan);
        QCOMPARE(watcher.seen().size(), 1u);
        QCOMPARE(watcher.seen().front().text, QStringLiteral("Position out of range."));
    }
};

TONEWICK_WIDGET_TEST_MAIN(ErrorDisplayTest)
#include "error_display_test.moc"
