#include "main_window_fixture.h"
#include "test_main.h"
#include "widget_text.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>

#include <optional>

namespace {

QWidget* control(TForm1& form, const QString& name) {
    return form.findChild<QWidget*>(name);
}

} // namespace

// The main window as the user first sees it.
class MainWindowStartTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture.emplace();
        fixture->form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture->form1));
    }
    void cleanup() { fixture.reset(); }

    void window() {
        TForm1& form = *fixture->form1;
        QCOMPARE(form.windowTitle(), QStringLiteral("Tonewick"));
        QCOMPARE(form.pos(), QPoint(251, 104));
        QCOMPARE(form.size(), QSize(544, 395));
        QCOMPARE(form.font().pixelSize(), 11);
        QVERIFY(form.font().families().contains(QStringLiteral("MS Sans Serif")));
        QVERIFY(!fixture->form2->isVisible());
        QVERIFY(!fixture->form3->isVisible());
        QVERIFY(!fixture->form4->isVisible());
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Label1") << "Label1"
                                << "Amateur Radio Free Software" << QRect(136, 16, 295, 29) << true
                                << true;
        QTest::newRow("Label5") << "Label5"
                                << "Quillex" << QRect(296, 128, 162, 60) << true << true;
        QTest::newRow("Edit1") << "Edit1"
                               << "" << QRect(24, 56, 249, 21) << true << true;
        QTest::newRow("Button3") << "Button3"
                                 << "Read File" << QRect(24, 104, 75, 25) << false << true;
        QTest::newRow("Button4") << "Button4"
                                 << "Play" << QRect(24, 144, 75, 25) << true << false;
        QTest::newRow("Button5") << "Button5"
                                 << "Stop" << QRect(24, 184, 75, 25) << true << true;
        QTest::newRow("Button6") << "Button6"
                                 << "Read Blaster" << QRect(24, 224, 75, 25) << true << true;
        QTest::newRow("Label2") << "Label2"
                                << "FAST" << QRect(64, 272, 27, 13) << true << true;
        QTest::newRow("Label3") << "Label3"
                                << "SLOW" << QRect(448, 272, 32, 13) << true << true;
        QTest::newRow("Label4") << "Label4"
                                << "SPEED" << QRect(8, 296, 36, 13) << true << true;
        QTest::newRow("TrackBar1") << "TrackBar1"
                                   << "" << QRect(64, 288, 417, 45) << true << true;
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, geometry);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);
        QWidget* widget = control(*fixture->form1, name);
        QVERIFY2(widget != nullptr, qPrintable(name));
        QCOMPARE(textOf(widget), text);
        QVERIFY2(atDesignedPlace(widget, geometry), qPrintable(name));
        QCOMPARE(widget->isVisible(), visible);
        QCOMPARE(widget->isEnabled(), enabled);
    }

    void labelLooks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("boldItalicUnderlined");
        QTest::newRow("Label1") << "Label1" << 21 << QColor(Qt::blue) << false;
        QTest::newRow("Label5") << "Label5" << 35 << QColor(Qt::red) << true;
    }
    void labelLooks() {
        QFETCH(QString, name);
        QFETCH(int, pixelSize);
        QFETCH(QColor, colour);
        QFETCH(bool, boldItalicUnderlined);
        QWidget* label = control(*fixture->form1, name);
        const QFont font = label->font();
        QCOMPARE(font.families().front(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(font.bold(), boldItalicUnderlined);
        QCOMPARE(font.italic(), boldItalicUnderlined);
        QCOMPARE(font.underline(), boldItalicUnderlined);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    }

    void speedSlider() {
        auto* slider = fixture->form1->findChild<QSlider*>(QStringLiteral("TrackBar1"));
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->minimum(), 5);
        QCOMPARE(slider->maximum(), 50);
        QCOMPARE(slider->value(), 48);
        QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
        QCOMPARE(slider->tickInterval(), 1);
    }

    void menu_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("File") << "&File"
                              << QStringList{"&Open", "&Export...", "Export s&poken set..."};
        QTest::newRow("Sound_Device") << "&Sound_Device" << QStringList{"M&IDI", "F&M"};
        QTest::newRow("Trainning")
            << "&Trainning" << QStringList{"T&yping",  "Random",  "&Lessons",     "&Progress",
                                           "&Sending", "Spr&int", "&Recognition", "Pile-&up", "&QSO"};
        QTest::newRow("Config") << "&Config" << QStringList{"MIDI-Device", "&Settings..."};
        QTest::newRow("Help") << "&Help" << QStringList{"&About Tonewick 2", "Ac&knowledges"};
    }
    void menu() {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        QMenu* found = nullptr;
        for (QAction* action : fixture->form1->menuBar()->actions()) {
            if (action->text() == menu) {
                found = action->menu();
            }
        }
        QVERIFY2(found != nullptr, qPrintable(menu));
        QStringList texts;
        for (QAction* action : found->actions()) {
            texts << action->text();
            QVERIFY(!action->isChecked());
        }
        QCOMPARE(texts, items);
    }

private:
    std::optional<MainWindowFixture> fixture;
};

TONEWICK_WIDGET_TEST_MAIN(MainWindowStartTest)
#include "main_window_test.moc"
