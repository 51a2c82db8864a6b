#include "main_window_fixture.h"
#include "test_main.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>

#include "morse/morse_encoder.h"
#include "morse/spacing.h"

#include <optional>

using tonewick::playback::midi::kNoteOff;
using tonewick::playback::midi::kNoteOn;

// Play, Stop and the speed slider, driven as the user drives them, observed at the output.
class MainWindowCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture.emplace();
        fixture->form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture->form1));
        slider = fixture->form1->findChild<QSlider*>(QStringLiteral("TrackBar1"));
        stop = fixture->form1->findChild<QPushButton*>(QStringLiteral("Button5"));
    }
    void cleanup() { fixture.reset(); }

    void playIsDisabledUntilAScriptIsLoaded() {
        QPushButton* play = fixture->form1->Button4();
        QVERIFY(!play->isEnabled());
        fixture->setScript("E");
        QTest::mouseClick(play, Qt::LeftButton);
        QTest::qWait(150);
        QCOMPARE(fixture->notesOn(), 0u);

        // What a successful load does once the script is in place.
        play->setEnabled(true);
        slider->setValue(5);
        QTest::mouseClick(play, Qt::LeftButton);
        QTRY_COMPARE(fixture->notesOff(), 1u);
        QCOMPARE(fixture->notesOn(), 1u);
    }

    // The drills start playback through the click action while Play is still disabled.
    void clickActionPlaysWhilePlayIsDisabled() {
        fixture->setScript("E");
        slider->setValue(5);
        fixture->form1->Button4Click();
        QTRY_COMPARE(fixture->notesOff(), 1u);
    }

    // "E" sounds for its two ticks: Note On to Note Off is two intervals of the slider.
    void playUsesTheSliderPosition_data() {
        QTest::addColumn<int>("tickMs");
        QTest::newRow("fast end") << 5;
        QTest::newRow("start position") << 48;
    }
    void playUsesTheSliderPosition() {
        QFETCH(int, tickMs);
        slider->setValue(tickMs);
        fixture->setScript("E");
        fixture->form1->Button4Click();
        QTRY_COMPARE(fixture->notesOff(), 1u);
        const double dit =
            millisecondsBetween(fixture->sent(kNoteOn).front(), fixture->sent(kNoteOff).front());
        QVERIFY2(dit >= 1.6 * tickMs && dit <= 2.0 * tickMs + 60, qPrintable(QString::number(dit)));
    }

    void sliderMoveReachesAPlayingScript() {
        slider->setValue(50);
        fixture->setScript("EEEEE");
        fixture->form1->Button4Click();
        QTRY_COMPARE(fixture->notesOn(), 1u);
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Home); // to the fast end: 5 ms
        QCOMPARE(slider->value(), 5);
        QTRY_COMPARE_WITH_TIMEOUT(fixture->notesOff(), 5u, 3000);
        const auto ons = fixture->sent(kNoteOn);
        // One "E" is eight ticks: 400 ms at the slow end, 40 ms at the fast end.
        QVERIFY(millisecondsBetween(ons[3], ons[4]) < 200);
    }

    void stopPausesAndPlayGoesOn() {
        slider->setValue(10);
        fixture->setScript("TTTTTTTTTT");
        fixture->form1->Button4Click();
        QTRY_COMPARE(fixture->notesOn(), 2u);
        QTest::mouseClick(stop, Qt::LeftButton);
        QTRY_VERIFY(fixture->notesOff() >= 2u);
        QTest::qWait(150);
        const std::size_t onsWhileStopped = fixture->notesOn();
        QCOMPARE(fixture->log->values().back(), kNoteOff);
        QTest::qWait(150);
        QCOMPARE(fixture->notesOn(), onsWhileStopped);

        // Play goes on from where Stop left it: ten dahs in all (eleven notes when Stop cut
        // one in two), not two and then ten more.
        QSignalSpy finished(fixture->engine.get(), &tonewick::playback::PlaybackEngine::finished);
        fixture->form1->Button4Click();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
        QVERIFY2(fixture->notesOn() == 10u || fixture->notesOn() == 11u,
                 qPrintable(QString::number(fixture->notesOn())));
    }

    // Play replays an unchanged script, and plays a changed one from its start.
    void playAfterEndAndAfterAChange() {
        slider->setValue(5);
        fixture->setScript("E");
        fixture->form1->Button4Click();
        QTRY_COMPARE(fixture->notesOff(), 1u);
        QTest::qWait(50);
        fixture->form1->Button4Click();
        QTRY_COMPARE(fixture->notesOff(), 2u);

        fixture->setScript("T"); // a dah: six ticks of tone
        fixture->form1->Button4Click();
        QTRY_COMPARE(fixture->notesOff(), 3u);
        const double dah =
            millisecondsBetween(fixture->sent(kNoteOn).back(), fixture->sent(kNoteOff).back());
        QVERIFY2(dah >= 6 * 5 * 0.8, qPrintable(QString::number(dah)));
    }

    // The character speed counts a dit as two ticks; the effective speed is what the
    // encoder makes of "PARIS " at that tick, extra spacing and all.
    void speedIsShownInWordsPerMinute_data() {
        QTest::addColumn<int>("tickMs");
        QTest::addColumn<double>("effectiveWpm");
        QTest::newRow("start") << 48 << 0.0;
        QTest::newRow("fast end") << 5 << 0.0;
        QTest::newRow("slow end") << 50 << 0.0;
        QTest::newRow("between") << 7 << 0.0;
        QTest::newRow("Farnsworth") << 30 << 8.0;
        QTest::newRow("Farnsworth, fast") << 5 << 18.0;
        QTest::newRow("Farnsworth above the tick's") << 48 << 12.0;
    }
    void speedIsShownInWordsPerMinute() {
        QFETCH(int, tickMs);
        QFETCH(double, effectiveWpm);
        tonewick::settings::UserSettings settings = fixture->form1->userSettings();
        settings.effectiveWpm = effectiveWpm;
        fixture->form1->applyUserSettings(settings);
        slider->setValue(tickMs);

        const auto spacing = tonewick::morse::farnsworthSpacing(tickMs, effectiveWpm);
        const auto wordTicks = tonewick::morse::encodeTextToScript("PARIS ", spacing).size() - 1;
        const QString expected =
            QString::fromUtf8("%1 WPM characters \u00b7 %2 WPM effective \u00b7 %3 ms per tick")
                .arg(QString::number(600.0 / tickMs, 'g', 3),
                     QString::number(60'000.0 / (tickMs * double(wordTicks)), 'g', 3))
                .arg(tickMs);
        auto* speed = fixture->form1->findChild<QLabel*>(QStringLiteral("Label6"));
        QCOMPARE(speed->text(), expected);
        if (QByteArray(QTest::currentDataTag()) == "start") {
            QCOMPARE(speed->text(),
                     QString::fromUtf8("12.5 WPM characters \u00b7 11.6 WPM effective \u00b7 48 ms "
                                       "per tick"));
        }
        QVERIFY(speed->isVisible());
        QVERIFY(fixture->form1->centralWidget()->rect().contains(speed->geometry()));
        QVERIFY(!speed->geometry().intersects(slider->geometry()));
        QVERIFY2(speed->sizeHint().width() <= speed->width(), "the read-out is not cut off");
    }

    void label1ShowsQuillexWhileHeld_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void label1ShowsQuillexWhileHeld() {
        QFETCH(Qt::MouseButton, button);
        auto* label = fixture->form1->findChild<QLabel*>(QStringLiteral("Label1"));
        QTest::mousePress(label, button);
        QCOMPARE(label->text(), QStringLiteral("Quillex"));
        QTest::mouseRelease(label, button);
        QCOMPARE(label->text(), QStringLiteral("Amateur Radio Free Software"));
    }

    void soundDeviceCheckMarks() {
        QAction* midi = action("MIDI1");
        QAction* fm = action("FM1");
        QVERIFY(!midi->isChecked() && !fm->isChecked());
        midi->trigger();
        QVERIFY(midi->isChecked() && !fm->isChecked());
        midi->trigger(); // choosing the checked item again keeps it checked
        QVERIFY(midi->isChecked() && !fm->isChecked());
        fm->trigger();
        QVERIFY(!midi->isChecked() && fm->isChecked());
    }

    void menuShowsWindow_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("form");
        QTest::addColumn<QPoint>("designedPlace");
        QTest::newRow("Open") << "Open1" << 2 << QPoint(205, 243);
        QTest::newRow("Typing") << "Typing1" << 3 << QPoint(177, 140);
        QTest::newRow("Random") << "Random1" << 4 << QPoint(200, 105);
    }
    void menuShowsWindow() {
        QFETCH(QString, item);
        QFETCH(int, form);
        QFETCH(QPoint, designedPlace);
        QWidget* window = form == 2   ? static_cast<QWidget*>(fixture->form2)
                          : form == 3 ? static_cast<QWidget*>(fixture->form3)
                                      : static_cast<QWidget*>(fixture->form4);
        action(item)->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->pos(), designedPlace);
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        // Shown again while open: nothing changes.
        const QPoint userPlace = designedPlace + QPoint(40, 30);
        window->move(userPlace);
        action(item)->trigger();
        QVERIFY(window->isVisible());
        QCOMPARE(window->pos(), userPlace);

        // Closing only hides it; shown again, it is where the user left it.
        window->close();
        QVERIFY(!window->isVisible());
        QVERIFY(fixture->form1->isVisible());
        action(item)->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->pos(), userPlace);
    }

private:
    QAction* action(const QString& name) {
        auto* found = fixture->form1->findChild<QAction*>(name);
        if (found == nullptr) {
            qFatal("no action %s", qPrintable(name));
        }
        return found;
    }

    std::optional<MainWindowFixture> fixture;
    QSlider* slider = nullptr;
    QPushButton* stop = nullptr;
};

TONEWICK_WIDGET_TEST_MAIN(MainWindowCommandsTest)
#include "main_window_commands_test.moc"
