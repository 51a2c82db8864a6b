#include "forms/command.h"
#include "forms/error_display.h"

#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "test_main.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

#include <stdexcept>

using tonewick::forms::errorDisplayText;
using tonewick::forms::showError;

namespace {

class ThrowingWindow : public QWidget {
public:
    ThrowingWindow() {
        failing.setParent(this);
        working.setParent(this);
        working.move(0, 40);
        using tonewick::forms::command;
        connect(&failing, &QPushButton::clicked, this, command(this, &ThrowingWindow::readFile));
        connect(&working, &QPushButton::clicked, this, command(this, &ThrowingWindow::count));
    }

    void readFile() { throw std::runtime_error("File not found"); }
    void count() { ++clicks; }

    QPushButton failing{QStringLiteral("Read")};
    QPushButton working{QStringLiteral("Count")};
    int clicks = 0;
};

} // namespace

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
        QTest::newRow("ideographic full stop") << "\u7D9A\u3051\u307E\u3059\u3002"
                                               << "\u7D9A\u3051\u307E\u3059\u3002";
        QTest::newRow("full-width question mark") << "\u4E3A\u4EC0\u4E48\uFF1F"
                                                  << "\u4E3A\u4EC0\u4E48\uFF1F";
        QTest::newRow("empty") << ""
                               << "";
    }
    void fullStopRule() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(errorDisplayText(text), shown);
    }

    // A megabyte of a name in a message (a settings value, say) is cut in its middle, so
    // that the box is no wider than the screen, and the sentence around it stays whole.
    void aHugeNameInAMessageFitsTheScreen() {
        int width = 0;
        int screenWidth = 0;
        QString shown;
        ModalWatcher watcher([&](QDialog& dialog) {
            width = dialog.width();
            screenWidth = dialog.screen()->availableGeometry().width();
            shown = qobject_cast<QMessageBox*>(&dialog)->text();
            dialog.accept();
        });
        showError(QStringLiteral("The sound output \"%1\" is not there any more; Tonewick uses "
                                 "\"Built-in synthesizer\" instead")
                      .arg(QString(1 << 20, QLatin1Char('x'))));
        QVERIFY(width > 0);
        QVERIFY2(width <= screenWidth,
                 qPrintable(QStringLiteral("%1 of %2").arg(width).arg(screenWidth)));
        QVERIFY(shown.startsWith(QStringLiteral("The sound output \"xxx")));
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(shown.endsWith(QStringLiteral("\"Built-in synthesizer\" instead.")));
        QCOMPARE(tonewick::forms::fittedToScreen(QStringLiteral("File not found.")),
                 QStringLiteral("File not found."));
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
    void commandThatThrowsIsShownAndLoopGoesOn() {
        ModalWatcher watcher;
        ThrowingWindow window;
        window.show();

        QTest::mouseClick(&window.failing, Qt::LeftButton);
        QCOMPARE(watcher.seen().size(), 1u);
        QCOMPARE(watcher.seen().front().text, QStringLiteral("File not found."));
        QVERIFY(!window.failing.isDown());

        QTest::mouseClick(&window.working, Qt::LeftButton);
        QCOMPARE(window.clicks, 1);
        QCOMPARE(watcher.seen().size(), 1u);
    }

    void playerErrorsReachTheSameDisplay() {
        ModalWatcher watcher;
        MainWindowFixture fixture([](tonewick::playback::RecordingOutput& output) {
            output.failOpenWith("MIDI port is gone");
        });
        fixture.form1->show();
        QTRY_COMPARE(watcher.seen().size(), 1u);
        const auto& box = watcher.seen().front();
        QCOMPARE(box.title, QStringLiteral("Tonewick 2"));
        QCOMPARE(box.text, QStringLiteral("MIDI port is gone."));
        QCOMPARE(box.icon, QMessageBox::Critical);
    }

    // The application's net, for an exception that escapes an event handler.
    void exceptionEscapingAHandlerIsShownAndLoopGoesOn() {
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
