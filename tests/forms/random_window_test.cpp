#include "main_window_fixture.h"
#include "note_decoder.h"
#include "test_main.h"
#include "widget_text.h"

#include "morse/morse_encoder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTextDocumentFragment>

#include <chrono>
#include <optional>
#include <set>

namespace {

using namespace std::chrono;
using tonewick::morse::encodeTextToScript;
using tonewick::playback::PlaybackEngine;

system_clock::time_point utc(int hour, int minute, int second, int millisecond) {
    const sys_days day = year{2024} / June / 21;
    return day + hours{hour} + minutes{minute} + seconds{second} + milliseconds{millisecond};
}

} // namespace

// The Random window: the drawn group, what Listen sounds, and the verdict on the answer.
class RandomWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture.emplace();
        fixture->form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture->form1));
        fixture->form1->findChild<QSlider*>(QStringLiteral("TrackBar1"))->setValue(5);
        form4 = fixture->form4;
        form4->randomSequence().setClock([this] { return now; });
        form4->show();
        QVERIFY(QTest::qWaitForWindowExposed(form4));
        answer = child<QLineEdit>("Edit1");
        sequence = child<QLineEdit>("Edit2");
        verdict = child<QLabel>("Label6");
        spin = child<QSpinBox>("SpinEdit1");
    }
    void cleanup() { fixture.reset(); }

    void window() {
        QCOMPARE(form4->windowTitle(), QStringLiteral("Random"));
        QVERIFY(form4->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(form4->pos(), QPoint(200, 105)); // the frame's place
        // As drawn, or wider where the font at hand makes a caption reach past its edge.
        QCOMPARE(form4->height(), 244);
        QVERIFY(form4->width() >= 495);
        QCOMPARE(form4->font().pixelSize(), 11);
        QCOMPARE(form4->font().family(), QStringLiteral("MS Sans Serif"));
        for (auto* label : {child<QLabel>("Label1"), verdict}) {
            QCOMPARE(label->font().family(), QStringLiteral("Comic Sans MS"));
            QCOMPARE(label->font().pixelSize(), 19);
            QVERIFY(label->font().bold());
        }
        QCOMPARE(child<QLabel>("Label1")->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QVERIFY(child<QRadioButton>("RadioButton1")->isChecked());
        QCOMPARE(spin->minimum(), 1);
        QCOMPARE(spin->maximum(), 7);
        QCOMPARE(spin->value(), 5);
        QVERIFY(!sequence->isEnabled());
        QVERIFY(!sequence->isVisible());
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("geometry");
        const struct {
            const char* name;
            const char* text;
            QRect geometry;
        } controls[] = {
            {"Label1", "Random", {32, 16, 69, 27}},
            {"GroupBox1", "Select", {8, 64, 121, 129}},
            {"RadioButton1", "Letters", {24, 24, 65, 17}},
            {"RadioButton2", "Numbers", {24, 48, 73, 17}},
            {"RadioButton3", "Simbols", {24, 72, 65, 17}},
            {"RadioButton4", "All", {24, 96, 57, 17}},
            {"Label2", "Number of", {168, 72, 49, 13}},
            {"Label3", "Characters", {168, 88, 51, 13}},
            {"SpinEdit1", "5", {168, 112, 41, 22}},
            {"Button1", "Generate a New Sequence", {256, 24, 145, 25}},
            {"Button3", "Listen", {424, 24, 43, 25}},
            {"Label4", "Write here the sequence you heard: ", {256, 64, 173, 13}},
            {"Edit1", "", {256, 88, 97, 21}},
            {"Label5", "and press Verify. ", {256, 120, 81, 13}},
            {"Button2", "Verify", {256, 136, 41, 25}},
            {"Label6", "", {304, 136, 8, 27}},
            {"Label7", "If you already can't", {376, 120, 89, 13}},
            {"Label8", "discover the sequence", {376, 136, 108, 13}},
            {"Label9", "press this button : ", {376, 152, 86, 13}},
            {"Button4", "Show", {376, 168, 75, 25}},
            {"Edit2", "", {256, 168, 97, 21}},
        };
        for (const auto& control : controls) {
            QTest::newRow(control.name) << QString::fromLatin1(control.name)
                                        << QString::fromLatin1(control.text) << control.geometry;
        }
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, geometry);
        auto* control = form4->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(textOf(control), text);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // A label is as wide as its text in the font at hand, never narrower than drawn.
            QCOMPARE(label->pos(), geometry.topLeft());
            QCOMPARE(label->height(), geometry.height());
            QVERIFY(label->width() >= geometry.width());
            QVERIFY(text.isEmpty() || label->width() >= label->sizeHint().width());
        } else {
            QVERIFY(atDesignedPlace(control, geometry));
        }
    }

    // Generate draws from the clock's seed; two draws in one millisecond agree.
    void generateDrawsFromTheClock() {
        child<QRadioButton>("RadioButton3")->click(); // "Simbols"
        now = utc(12, 0, 0, 0); // seed 43200000, worked by hand in the generator's tests
        clickGenerate();
        QCOMPARE(sequence->text(), QStringLiteral("::?;:"));
        now += microseconds{900};
        clickGenerate();
        QCOMPARE(sequence->text(), QStringLiteral("::?;:"));
        now += microseconds{100};
        clickGenerate();
        QVERIFY(sequence->text() != QStringLiteral("::?;:"));
    }

    // With "Numbers" and 3 characters: three digits, and nothing sounds.
    void generatePlaysNothing() {
        QSignalSpy playing(fixture->engine.get(), &PlaybackEngine::playingChanged);
        QTest::mouseClick(child<QRadioButton>("RadioButton2"), Qt::LeftButton);
        typeLength(QStringLiteral("3"));
        clickGenerate();
        QCOMPARE(sequence->text().size(), 3);
        for (QChar character : sequence->text()) {
            QVERIFY(character.isDigit());
        }
        QTest::qWait(100);
        QCOMPARE(playing.count(), 0);
        QCOMPARE(fixture->session->encoder().toneScript(), std::string());
    }

    void classes_data() {
        QTest::addColumn<QString>("radioButton");
        QTest::addColumn<QString>("members");
        QTest::newRow("Letters") << "RadioButton1"
                                 << "abcdefghijklmnopqrstuvwxyz";
        QTest::newRow("Numbers") << "RadioButton2"
                                 << "0123456789";
        QTest::newRow("Simbols") << "RadioButton3"
                                 << ",;:.?/";
        QTest::newRow("All") << "RadioButton4"
                             << "abcdefghijklmnopqrstuvwxyz0123456789,;:.?/";
    }
    // Over enough groups a class draws every one of its characters and nothing else.
    void classes() {
        QFETCH(QString, radioButton);
        QFETCH(QString, members);
        QTest::mouseClick(form4->findChild<QRadioButton*>(radioButton), Qt::LeftButton);
        typeLength(QStringLiteral("7"));
        std::set<QChar> drawn;
        now = utc(8, 15, 0, 0);
        for (int group = 0; group < 100; ++group) {
            now += milliseconds{1};
            form4->Button1Click();
            for (QChar character : sequence->text()) {
                QVERIFY2(members.contains(character), qPrintable(sequence->text()));
                drawn.insert(character);
            }
        }
        QCOMPARE(drawn.size(), static_cast<std::size_t>(members.size()));
    }

    // Choosing a class keeps the group already drawn.
    void choosingAClassKeepsTheSequence() {
        clickGenerate();
        const QString drawn = sequence->text();
        QTest::mouseClick(child<QRadioButton>("RadioButton4"), Qt::LeftButton);
        QVERIFY(child<QRadioButton>("RadioButton4")->isChecked());
        QCOMPARE(sequence->text(), drawn);
    }

    void groupLength_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("length");
        QTest::newRow("in range") << "3" << 3;
        QTest::newRow("above the range") << "9" << 7;
        QTest::newRow("two digits") << "12" << 7;
        QTest::newRow("zero") << "0" << 1;
        QTest::newRow("negative") << "-4" << 1;
        QTest::newRow("no number") << "" << 1;
        QTest::newRow("a sign alone") << "-" << 1;
    }
    // The box takes any whole number; leaving it brings the number into 1 to 7, and a text
    // that is not a number counts as 1.
    void groupLength() {
        QFETCH(QString, typed);
        QFETCH(int, length);
        typeLength(typed);
        QCOMPARE(spin->text(), typed);
        clickGenerate();
        QCOMPARE(spin->text(), QString::number(length));
        QCOMPARE(sequence->text().size(), length);
    }

    // Letters are drawn in lower case; Morse has no case, so capitals copy them right too.
    void verify_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("lower case") << "aawfh"
                                    << "OK" << QColor(Qt::blue);
        QTest::newRow("capitals") << "AAWFH"
                                  << "OK" << QColor(Qt::blue);
        QTest::newRow("mixed case") << "aAwFh"
                                    << "OK" << QColor(Qt::blue);
        QTest::newRow("a wrong capital") << "AAWFJ"
                                         << "Wrong" << QColor(Qt::red);
        // Only ASCII letters fold: a Latin-1 letter is no copy of an ASCII one.
        QTest::newRow("accented capital")
            << QChar(0xC1) + QStringLiteral("awfh") << "Wrong" << QColor(Qt::red);
        QTest::newRow("one letter short") << "aawf"
                                          << "Wrong" << QColor(Qt::red);
        QTest::newRow("a blank more") << "aawfh "
                                      << "Wrong" << QColor(Qt::red);
    }
    void verify() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QColor, colour);
        now = utc(0, 0, 0, 0); // seed 0 draws "aawfh"
        clickGenerate();
        QCOMPARE(sequence->text(), QStringLiteral("aawfh"));
        QTest::keyClicks(answer, typed);
        QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
        QCOMPARE(verdict->text(), shown);
        QCOMPARE(verdict->palette().color(QPalette::WindowText), colour);
        QVERIFY(verdict->width() >= verdict->sizeHint().width());
    }

    // Enter in the answer box verifies as the button does; beside the verdict, the copy checked
    // shows which characters were wrong, missed or extra, and says so in words.
    void enterVerifiesAndMarksTheCopy_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("inWords");
        QTest::newRow("right") << "aawfh"
                               << "OK"
                               << "AAWFH"
                               << "No mistakes.";
        QTest::newRow("in capitals") << "AAWFH"
                                     << "OK"
                                     << "AAWFH"
                                     << "No mistakes.";
        QTest::newRow("one missed") << "aawf"
                                    << "Wrong"
                                    << "AAWF^"
                                    << "Group 1: H missed.";
        QTest::newRow("one wrong") << "aawfj"
                                   << "Wrong"
                                   << "AAWFJ"
                                   << "Group 1: H copied as J.";
        QTest::newRow("one extra") << "aawfhx"
                                   << "Wrong"
                                   << "AAWFH+X"
                                   << "Group 1: extra X.";
        // The verdict compares exactly, blanks too; the characters were all copied right.
        QTest::newRow("a blank more") << "aawfh "
                                      << "Wrong"
                                      << "AAWFH"
                                      << "No mistakes.";
    }
    void enterVerifiesAndMarksTheCopy() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, marked);
        QFETCH(QString, inWords);
        now = utc(0, 0, 0, 0); // seed 0 draws "aawfh"
        clickGenerate();
        auto* marks = child<QLabel>("markedCopyLabel");
        QVERIFY(marks->text().isEmpty());
        answer->setFocus();
        QTest::keyClicks(answer, typed);
        QTest::keyClick(answer, Qt::Key_Return);
        QCOMPARE(verdict->text(), shown);
        QCOMPARE(verdict->palette().color(QPalette::WindowText),
                 QColor(shown == QStringLiteral("OK") ? Qt::blue : Qt::red));
        QCOMPARE(QTextDocumentFragment::fromHtml(marks->text()).toPlainText(), marked);
        QCOMPARE(marks->accessibleDescription(), inWords);
        QVERIFY(!marks->accessibleName().isEmpty());
        QVERIFY(marks->isVisible() && !marks->geometry().intersects(verdict->geometry()));
        clickGenerate();
        QVERIFY(marks->text().isEmpty());
    }

    // Before any group is drawn an empty answer is right, and Listen plays the end mark
    // alone, which sounds no note.
    void beforeAnyGenerate() {
        QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
        QCOMPARE(verdict->text(), QStringLiteral("OK"));
        QSignalSpy finished(fixture->engine.get(), &PlaybackEngine::finished);
        QTest::mouseClick(child<QPushButton>("Button3"), Qt::LeftButton);
        QCOMPARE(fixture->session->encoder().toneScript(), std::string("f"));
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(fixture->notesOn(), 0u);
    }

    // The first Verify of each group goes into the record, character by character, checked
    // as the Lessons window checks a copy: letter case and blanks don't count there. Verify
    // before any group records nothing.
    void verifyRecordsTheFirstCheckOfEachGroup() {
        using tonewick::copy::Mark;
        QSignalSpy checked(form4, &TForm4::copyChecked);
        QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
        QCOMPARE(checked.count(), 0);
        now = utc(0, 0, 0, 0); // seed 0 draws "aawfh"
        clickGenerate();
        QTest::keyClicks(answer, QStringLiteral("AA wf"));
        QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
        QCOMPARE(verdict->text(), QStringLiteral("Wrong"));
        QCOMPARE(checked.count(), 1);
        const auto check = checked.at(0).at(0).value<tonewick::progress::CheckRecord>();
        QCOMPARE(check.drill, QStringLiteral("random"));
        QCOMPARE(check.characterWpm, 120.0); // tick 5 ms: a word of 100 ticks in half a second
        const std::vector<tonewick::copy::MarkedChar> expected{{'A', 'A', Mark::Right},
                                                               {'A', 'A', Mark::Right},
                                                               {'W', 'W', Mark::Right},
                                                               {'F', 'F', Mark::Right},
                                                               {'H', 0, Mark::Missed}};
        QVERIFY(check.chars == expected);
        QVERIFY(qAbs(check.time.secsTo(QDateTime::currentDateTime())) < 60);
        QTest::keyClicks(answer, QStringLiteral("h"));
        QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
        QCOMPARE(checked.count(), 1);
        clickGenerate();
        QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
        QCOMPARE(checked.count(), 2);
    }

    // The record gets the speeds the main window's read-out shows: the characters' own, and
    // the effective speed of the word as the group was spaced, Farnsworth spacing and all.
    void verifyRecordsTheSpeedsTheReadOutShows_data() {
        QTest::addColumn<int>("tickMs");
        QTest::addColumn<double>("farnsworthWpm");
        QTest::addColumn<QString>("readOut");
        QTest::newRow("48 ms") << 48 << 0.0 << "12.5 WPM characters \u00b7 11.6 WPM effective";
        QTest::newRow("48 ms, 8 WPM effective")
            << 48 << 8.0 << "12.5 WPM characters \u00b7 8.01 WPM effective";
    }
    void verifyRecordsTheSpeedsTheReadOutShows() {
        QFETCH(int, tickMs);
        QFETCH(double, farnsworthWpm);
        QFETCH(QString, readOut);
        fixture->form1->findChild<QSlider*>(QStringLiteral("TrackBar1"))->setValue(tickMs);
        auto chosen = fixture->form1->userSettings();
        chosen.effectiveWpm = farnsworthWpm;
        fixture->form1->applyUserSettings(chosen);
        QSignalSpy checked(form4, &TForm4::copyChecked);
        clickGenerate();
        QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
        QCOMPARE(checked.count(), 1);
        const auto check = checked.at(0).at(0).value<tonewick::progress::CheckRecord>();
        const QString shown = QStringLiteral("%1 WPM characters \u00b7 %2 WPM effective")
                                  .arg(QString::number(check.characterWpm, 'g', 3),
                                       QString::number(check.effectiveWpm, 'g', 3));
        QCOMPARE(shown, readOut);
        QVERIFY(fixture->form1->findChild<QLabel*>(QStringLiteral("Label6"))
                    ->text()
                    .startsWith(readOut));
    }

    // "Weak characters more often" is clear at first and then the draw is the plain one;
    // ticked, the draw follows the weights asked for the chosen class.
    void weightingBox() {
        auto* box = child<QCheckBox>("CheckBox1");
        QVERIFY(!box->isChecked());
        QVERIFY(!box->accessibleName().isEmpty());
        std::string askedFor;
        form4->setWeightsProvider([&askedFor](const std::string& characters) {
            askedFor = characters;
            return tonewick::drills::CharacterWeights{{'e', 1e9}};
        });
        now = utc(0, 0, 0, 0);
        clickGenerate();
        QCOMPARE(sequence->text(), QStringLiteral("aawfh"));
        QVERIFY(askedFor.empty());
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isChecked());
        clickGenerate();
        tonewick::drills::RandomSequence reference(0); // the seed of 00:00:00.000
        const std::string weighted = reference.generateWeighted(5, {{'e', 1e9}});
        QCOMPARE(sequence->text().toStdString(), weighted);
        QCOMPARE(std::count(weighted.begin(), weighted.end(), 'e'), 4);
        QCOMPARE(askedFor, std::string("abcdefghijklmnopqrstuvwxyz"));
    }

    void generateEmptiesAnswerAndVerdict() {
        QTest::keyClicks(answer, QStringLiteral("abc"));
        QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
        QCOMPARE(verdict->text(), QStringLiteral("Wrong"));
        clickGenerate();
        QCOMPARE(answer->text(), QString());
        QCOMPARE(verdict->text(), QString());
        QVERIFY(!sequence->text().isEmpty());
    }

    void listening_data() {
        QTest::addColumn<bool>("inAnswerBox");
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::newRow("Listen") << false << Qt::LeftButton;
        QTest::newRow("left press in the answer box") << true << Qt::LeftButton;
        QTest::newRow("right press in the answer box") << true << Qt::RightButton;
    }
    // Listen, or any press in the answer box, plays the group from its start; the answer
    // box still takes the press.
    void listening() {
        QFETCH(bool, inAnswerBox);
        QFETCH(Qt::MouseButton, mouseButton);
        QTest::mouseClick(child<QRadioButton>("RadioButton2"), Qt::LeftButton);
        typeLength(QStringLiteral("2"));
        now = utc(3, 25, 7, 500);
        clickGenerate();
        const QString group = sequence->text();
        QSignalSpy finished(fixture->engine.get(), &PlaybackEngine::finished);
        if (inAnswerBox) {
            QTest::mouseClick(answer, mouseButton);
        } else {
            QTest::mouseClick(child<QPushButton>("Button3"), mouseButton);
        }
        QCOMPARE(fixture->session->encoder().toneScript(), encodeTextToScript(group.toStdString()));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 3000);
        // Every digit has five elements.
        QCOMPARE(fixture->notesOn(), 10u);
        QCOMPARE(fixture->notesOff(), 10u);
        if (inAnswerBox && mouseButton == Qt::LeftButton) {
            QCOMPARE(QApplication::focusWidget(), answer);
        }
    }

    // Clicking into the answer box starts Listen; Listen pressed while that still sounds cuts
    // it and sends the group again after a word's silence, so that the cut character and the
    // group's first never sound as one.
    void listenWhileListeningSendsTheGroupApart() {
        constexpr int kTickMs = 10;
        fixture->form1->findChild<QSlider*>(QStringLiteral("TrackBar1"))->setValue(kTickMs);
        now = utc(0, 0, 0, 0); // seed 0 draws "aawfh"
        clickGenerate();
        const std::string group = sequence->text().toUpper().toStdString();
        QSignalSpy finished(fixture->engine.get(), &PlaybackEngine::finished);
        QTest::mouseClick(answer, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(fixture->notesOn() >= 4, 5000);
        QTest::mouseClick(child<QPushButton>("Button3"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);

        const std::string heard =
            NoteDecoder(kTickMs, "ABCDEFGHIJKLMNOPQRSTUVWXYZ").decode(fixture->log->messages());
        const auto lastWord = heard.rfind(' ');
        QVERIFY2(lastWord != std::string::npos, heard.c_str());
        QCOMPARE(heard.substr(lastWord + 1), group);
        QCOMPARE(fixture->notesOn(), fixture->notesOff());
    }

    void showWhileHeld_data() {
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
    }
    void showWhileHeld() {
        QFETCH(Qt::MouseButton, mouseButton);
        clickGenerate();
        auto* show = child<QPushButton>("Button4");
        QTest::mousePress(show, mouseButton);
        QVERIFY(sequence->isVisible());
        QVERIFY(!sequence->isEnabled());
        QCOMPARE(sequence->text().size(), 5);
        QTest::mouseRelease(show, mouseButton);
        QVERIFY(!sequence->isVisible());
    }

private:
    template <typename Widget> Widget* child(const char* name) const {
        return form4->findChild<Widget*>(QString::fromLatin1(name));
    }

    // As a user: select the box's text and type over it.
    void typeLength(const QString& typed) {
        spin->setFocus();
        spin->selectAll();
        QTest::keyClick(spin, Qt::Key_Delete);
        QTest::keyClicks(spin, typed);
    }

    void clickGenerate() { QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton); }

    std::optional<MainWindowFixture> fixture;
    TForm4* form4 = nullptr;
    QLineEdit* answer = nullptr;
    QLineEdit* sequence = nullptr;
    QLabel* verdict = nullptr;
    QSpinBox* spin = nullptr;
    system_clock::time_point now = utc(10, 0, 0, 0);
};

TONEWICK_WIDGET_TEST_MAIN(RandomWindowTest)
#include "random_window_test.moc"
