/*
 * Checks the Keyboard window as the user meets it: its look, the place of each key, and the sound
 * of clicked keys and typed characters. A click or keystroke passes from the window to the
 * session's encoder, which holds the tone script of the latest character, and on to the playback
 * engine, whose output is logged. The tests look at one or more of these points. A new main window
 * fixture is built for each test function and data row, so no script or note count carries over to
 * the next.
 */
#include "main_window_fixture.h"
#include "test_main.h"

#include "morse/morse_encoder.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>

#include <optional>

namespace {

using tonewick::morse::encodeTextToScript;
using tonewick::playback::midi::kNoteOff;
using tonewick::playback::midi::kNoteOn;

// Keeps the note messages in the order sent and drops everything else in the log, so that a test
// can compare the exact sequence. The match is on the whole value, pitch and velocity included.
std::vector<std::uint32_t> notes(const MainWindowFixture& fixture) {
    std::vector<std::uint32_t> sounded;
    for (std::uint32_t value : fixture.log->values()) {
        if (value == kNoteOn || value == kNoteOff) {
            sounded.push_back(value);
        }
    }
    return sounded;
}

} // namespace

// The Keyboard window: what the user sees, and what every key and typed character sounds.
class KeyboardWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture.emplace();
        fixture->form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture->form1));
        form3 = fixture->form3;
        edit = form3->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        slider = fixture->form1->findChild<QSlider*>(QStringLiteral("TrackBar1"));
        // The slider sets the tick in milliseconds, and 5 keeps the notes and the waits short.
        // secondKeyIsHeardWhole() raises it to 50 to have time for a press in mid-note.
        slider->setValue(5);
    }
    void cleanup() { fixture.reset(); }

    void window() {
        QCOMPARE(form3->windowTitle(), QStringLiteral("Keyboard"));
        QVERIFY(form3->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(form3->isWindow());
        form3->show();
        QVERIFY(QTest::qWaitForWindowExposed(form3));
        QCOMPARE(form3->pos(), QPoint(177, 140)); // the frame's place
        QCOMPARE(form3->size(), QSize(388, 286));
        QCOMPARE(form3->font().pixelSize(), 11);
        QCOMPARE(form3->font().family(), QStringLiteral("MS Sans Serif"));

        auto* label = form3->findChild<QLabel*>(QStringLiteral("Label1"));
        QCOMPARE(label->text(), QStringLiteral("KEYBOARD"));
        QCOMPARE(label->geometry(), QRect(56, 16, 113, 29));
        QCOMPARE(label->font().family(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(label->font().pixelSize(), 21);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 255, 255));
        QCOMPARE(edit->geometry(), QRect(32, 200, 305, 21));
        // The rows in keyButtons_data() add up to the same number: 10 + 11 + 10 + 9 = 40.
        QCOMPARE(form3->findChildren<QPushButton*>().size(), 40);
    }

    // Every key: its caption and place, and the one-character script its click hands over.
    void keyButtons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QPoint>("place");
        // Each row gives its top and then, for each key, the number in the button's name, the
        // caption and the left edge. The numbers do not follow the places throughout: Y is 25 and
        // U is 24, and the full stop has 40. Keys stand 24 pixels apart but are 25 wide, so
        // neighbours overlap by one pixel: the first ends at 56 + 25 = 81 and the second begins at
        // 80.
        const struct {
            int top;
            std::vector<std::tuple<int, const char*, int>> keys;
        } rows[] = {
            {64,
             {{30, "1", 56},
              {31, "2", 80},
              {32, "3", 104},
              {33, "4", 128},
              {34, "5", 152},
              {35, "6", 176},
              {36, "7", 200},
              {37, "8", 224},
              {38, "9", 248},
              {39, "0", 272}}},
            {88,
             {{19, "Q", 72},
              {20, "W", 96},
              {21, "E", 120},
              {22, "R", 144},
              {23, "T", 168},
              {25, "Y", 192},
              {24, "U", 216},
              {26, "I", 240},
              {27, "O", 264},
              {28, "P", 288},
              {29, ":", 312}}},
            {112,
             {{1, "A", 80},
              {2, "S", 104},
              {3, "D", 128},
              {4, "F", 152},
              {5, "G", 176},
              {6, "H", 200},
              {7, "J", 224},
              {8, "K", 248},
              {9, "L", 272},
              {10, ";", 296}}},
            {136,
             {{11, "Z", 96},
              {12, "X", 120},
              {13, "C", 144},
              {14, "V", 168},
              {15, "B", 192},
              {16, "N", 216},
              {17, "M", 240},
              {18, ",", 264},
              {40, ".", 288}}},
        };
        for (const auto& row : rows) {
            for (const auto& [number, caption, left] : row.keys) {
                const QString name = QStringLiteral("Button%1").arg(number);
                QTest::newRow(qPrintable(name))
                    << name << QString::fromLatin1(caption) << QPoint(left, row.top);
            }
        }
    }
    void keyButtons() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QPoint, place);
        form3->show();
        QVERIFY(QTest::qWaitForWindowExposed(form3));
        auto* button = form3->findChild<QPushButton*>(name);
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->geometry(), QRect(place, QSize(25, 25)));

        QTest::mouseClick(button, Qt::LeftButton);
        auto& encoder = fixture->session->encoder();
        const std::string character = caption.toStdString();
        // Read straight after the click, without waiting for sound, so the script has to be set
        // while the click is being handled.
        QCOMPARE(encoder.toneScript(), encodeTextToScript(character));
        QCOMPARE(encoder.curChar, static_cast<unsigned char>(character.front()));
    }

    // "E" is one dit: the player gets "tt      f" and sounds one note, while Play is still
    // disabled because no file has been loaded.
    void keyPlaysWhilePlayIsDisabled() {
        QVERIFY(!fixture->form1->Button4()->isEnabled());
        form3->show();
        QVERIFY(QTest::qWaitForWindowExposed(form3));
        QTest::mouseClick(form3->findChild<QPushButton*>(QStringLiteral("Button21")),
                          Qt::LeftButton);
        QCOMPARE(fixture->session->encoder().toneScript(), std::string("tt      f"));
        QTRY_COMPARE(fixture->notesOff(), 1u);
        // Gives a stray extra note time to show before the exact sequence is compared. The
        // script's two ticks of tone and six of silence take 8 * 5 = 40 ms, less than this wait.
        QTest::qWait(50);
        QCOMPARE(notes(*fixture), (std::vector<std::uint32_t>{kNoteOn, kNoteOff}));
    }

    void typing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sounds");
        QTest::newRow("lower-case letter") << "a" << true;
        QTest::newRow("capital letter") << "Q" << true;
        QTest::newRow("digit") << "7" << true;
        QTest::newRow("slash") << "/" << true;
        QTest::newRow("question mark") << "?" << true;
        QTest::newRow("colon") << ":" << true;
        QTest::newRow("hyphen") << "-" << false;
        QTest::newRow("equals") << "=" << false;
        QTest::newRow("blank") << " " << false;
        QTest::newRow("parenthesis") << "(" << false;
        QTest::newRow("accented capital") << QString::fromUtf8("\u00d1") << false;
    }
    // Every typed character shows in the box; only the accepted ones sound.
    void typing() {
        QFETCH(QString, typed);
        QFETCH(bool, sounds);
        form3->show();
        QVERIFY(QTest::qWaitForWindowActive(form3));
        QSignalSpy playing(fixture->engine.get(),
                           &tonewick::playback::PlaybackEngine::playingChanged);
        QSignalSpy finished(fixture->engine.get(), &tonewick::playback::PlaybackEngine::finished);

        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        const std::string script = fixture->session->encoder().toneScript();
        if (sounds) {
            QCOMPARE(script, encodeTextToScript(typed.toStdString()));
            QTRY_COMPARE(finished.count(), 1);
            QVERIFY(fixture->notesOn() > 0);
            // As many Note Offs as Note Ons means that no note is left sounding once the engine
            // has finished.
            QCOMPARE(fixture->notesOff(), fixture->notesOn());
        } else {
            // The fixture is new for this row, so the script was empty before the key and has to
            // stay so. The 100 ms that follow are twenty ticks, time enough for an unwanted sound
            // to show.
            QCOMPARE(script, std::string());
            QTest::qWait(100);
            QCOMPARE(playing.count(), 0);
            QCOMPARE(fixture->notesOn(), 0u);
        }
    }

    void typedLetterPlaysItsCode() {
        form3->show();
        QVERIFY(QTest::qWaitForWindowActive(form3));
        QTest::keyClicks(edit, QStringLiteral("a"));
        // A dit is two ticks of tone and a dah six; two blanks part them within a character and
        // six follow the last. The letter a, dit dah, therefore reads as 2 of tone, 2 blank, 6 of
        // tone, 6 blank.
        QCOMPARE(fixture->session->encoder().toneScript(), std::string("tt  tttttt      f"));
        // The second key replaces the script and does not add to it, whereas the box keeps both
        // characters.
        QTest::keyClicks(edit, QStringLiteral("/"));
        QCOMPARE(fixture->session->encoder().toneScript(),
                 std::string("tttttt  tt  tt  tttttt  tt      f"));
        QCOMPARE(edit->text(), QStringLiteral("a/"));
    }

    // The cursor is in the box whenever "Typing" brings the window up, even after a key
    // took the focus while it was last open.
    void showingPutsTheCursorInTheBox() {
        auto* typing = fixture->form1->findChild<QAction*>(QStringLiteral("Typing1"));
        typing->trigger();
        QVERIFY(form3->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), edit);

        // Moves the focus off the box first; otherwise the second opening could pass merely
        // because the box had never lost it.
        auto* key = form3->findChild<QPushButton*>(QStringLiteral("Button1"));
        QTest::mouseClick(key, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), key);
        form3->close();
        QVERIFY(!form3->isVisible());
        typing->trigger();
        QTRY_COMPARE(QApplication::focusWidget(), edit);
    }

    void secondKeyIsHeardWhole_data() {
        QTest::addColumn<bool>("stopFirst");
        QTest::newRow("while the first sounds") << false;
        QTest::newRow("after a Stop in mid-note") << true;
    }
    // A press restarts the player on the new character: the sounding dah is cut off and
    // the dit that follows lasts its full two ticks.
    void secondKeyIsHeardWhole() {
        QFETCH(bool, stopFirst);
        // Long ticks make the T last 6 * 50 = 300 ms, which leaves time to press the next key
        // while it sounds.
        const int tickMs = 50;
        slider->setValue(tickMs);
        form3->show();
        QVERIFY(QTest::qWaitForWindowExposed(form3));
        QTest::mouseClick(form3->findChild<QPushButton*>(QStringLiteral("Button23")),
                          Qt::LeftButton); // "T", six ticks of tone
        QTRY_COMPARE_WITH_TIMEOUT(fixture->notesOn(), 1u, 2000);
        if (stopFirst) {
            fixture->form1->Button5Click();
            QTRY_COMPARE(fixture->notesOff(), 1u);
        }
        // Makes sure that each row is in its intended state: without Stop the dah must still be
        // sounding when the second key is pressed, and after Stop it must already have ended.
        QCOMPARE(fixture->notesOff(), stopFirst ? 1u : 0u);
        QTest::mouseClick(form3->findChild<QPushButton*>(QStringLiteral("Button21")),
                          Qt::LeftButton); // "E"

        QTRY_COMPARE_WITH_TIMEOUT(fixture->notesOff(), 2u, 3000);
        QTest::qWait(3 * tickMs);
        QCOMPARE(notes(*fixture),
                 (std::vector<std::uint32_t>{kNoteOn, kNoteOff, kNoteOn, kNoteOff}));
        const auto ons = fixture->sent(kNoteOn);
        const auto offs = fixture->sent(kNoteOff);
        // The first pair has to be shorter than the full 300 ms, which shows that the dah was cut
        // off. The dit should last 2 * 50 = 100 ms; 1.6 ticks, or 80 ms, is accepted to leave room
        // for inexact timers.
        const double dah = millisecondsBetween(ons[0], offs[0]);
        const double dit = millisecondsBetween(ons[1], offs[1]);
        QVERIFY2(dah < 6 * tickMs, qPrintable(QString::number(dah)));
        QVERIFY2(dit >= 1.6 * tickMs, qPrintable(QString::number(dit)));
    }

private:
    std::optional<MainWindowFixture> fixture;
    // These three point into the fixture, so they are valid only from init() to cleanup() and are
    // looked up anew for each test.
    TForm3* form3 = nullptr;
    QLineEdit* edit = nullptr;
    QSlider* slider = nullptr;
};

TONEWICK_WIDGET_TEST_MAIN(KeyboardWindowTest)
#include "keyboard_window_test.moc"
