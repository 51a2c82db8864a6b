#include "main_window_fixture.h"
#include "note_decoder.h"
#include "test_main.h"

#include "copy/copy_check.h"
#include "course/koch_course.h"
#include "course/lesson_progress_store.h"
#include "forms/lessons_window.h"
#include "morse/morse_encoder.h"
#include "morse/morse_table.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <map>
#include <optional>
#include <set>

namespace {

using namespace std::chrono_literals;
using tonewick::copy::CopyCheck;
using tonewick::course::CharacterWeights;
using tonewick::course::SettingsProgressStore;
using tonewick::morse::encodeTextToScript;
using tonewick::playback::PlaybackEngine;
using tonewick::playback::midi::kNoteOff;
using tonewick::playback::midi::kNoteOn;

constexpr int kTickMs = 10;
// Lesson 1 opens with K and M alone, three times each: 3 x 3 + 3 x 2 notes.
constexpr int kIntroductionNotes = 15;

// The run's text with @p mistakes characters changed (K for M and M for K), from the start.
QString copyWithMistakes(const std::string& sent, int mistakes) {
    // Lower case makes the copy differ in case from the capitals sent, which must not count as a
    // mistake. With one mistake asked for, KM MK becomes "km mk", then "mm mk", and the blank is
    // widened to three at the end.
    QString copy = QString::fromStdString(sent).toLower();
    for (qsizetype i = 0; i < copy.size() && mistakes > 0; ++i) {
        if (copy[i] != ' ') {
            // K becomes M and any other character becomes K, so each change is certain to differ
            // from what was sent.
            copy[i] = copy[i] == 'k' ? 'm' : 'k';
            --mistakes;
        }
    }
    // Blanks between groups never count.
    return copy.replace(' ', QStringLiteral("   "));
}

} // namespace

// The Lessons window on the main window's player, with a recording output, driven by keys.
class LessonsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The window opens the user's settings file before a test gives it its own store.
        QStandardPaths::setTestModeEnabled(true);
    }

    // The folder comes first because makeWindow, at the end, puts the settings file in it. If a
    // QVERIFY fails here, init returns early and QTest skips the test itself.
    void init() {
        folder.emplace();
        fixture.emplace();
        fixture->form1->findChild<QSlider*>(QStringLiteral("TrackBar1"))->setValue(kTickMs);
        fixture->form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture->form1));
        window = makeWindow(&fixture->windows->lessons());
    }
    // Undone in the reverse order of init: QTemporaryDir deletes its folder when it is destroyed,
    // so the windows using the settings file in it go first.
    void cleanup() {
        fixture.reset();
        folder.reset();
    }

    void opensFromTheMenuWithLessonOneAndStartFocused() {
        fixture->form1->findChild<QAction*>(QStringLiteral("Lessons1"))->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QStringLiteral("Lessons"));
        QVERIFY(!window->isModal());
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>("startButton"));
        QCOMPARE(window->chosenLesson(), 1);
        auto* lessons = child<QListWidget>("lessonList");
        // Forty lessons in rows 0 to 39, then the learner's own set in row 40. Lesson n is in row
        // n - 1, so item 1 is lesson 2, still locked in a fresh store.
        QCOMPARE(lessons->count(), 41);
        QVERIFY(lessons->item(0)->flags().testFlag(Qt::ItemIsEnabled));
        QVERIFY(!lessons->item(1)->flags().testFlag(Qt::ItemIsEnabled));
        QVERIFY(lessons->item(1)->text().contains(QStringLiteral("K M U")));
        QVERIFY(lessons->item(1)->text().contains(QStringLiteral("locked")));
        QCOMPARE(lessons->item(40)->text(), QStringLiteral("Your own characters"));
        QCOMPARE(child<QComboBox>("groupLengthBox")->currentText(), QStringLiteral("5"));
        QCOMPARE(child<QComboBox>("durationBox")->currentText(), QStringLiteral("1 minute"));
        QCOMPARE(child<QLabel>("speedLabel")->text(), mainWindowSpeed());
        QVERIFY(mainWindowSpeed().endsWith(QStringLiteral("10 ms per tick")));

        // Every control a learner reaches has a name a screen reader can say.
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // Checking direct children leaves out the inner widgets Qt makes for lists and text
            // views, such as their viewports. isVisibleTo passes over controls that the window
            // itself keeps hidden.
            if (control->focusPolicy() != Qt::NoFocus && control->isVisibleTo(window) &&
                control->parentWidget() == window) {
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            }
        }

        window->close();
        QVERIFY(!window->isVisible());
        QVERIFY(fixture->form1->isVisible());
    }

    void speedFollowsTheSlider() {
        // The Lessons window has not been shown yet, and its label must follow all the same. At 48
        // ms a word of 100 ticks lasts 4.8 s, 12.5 WPM, and the 108 ticks of the effective word
        // last 5.184 s, 11.6 WPM.
        fixture->form1->findChild<QSlider*>(QStringLiteral("TrackBar1"))->setValue(48);
        // The main window's read-out, as the encoder plays it.
        QCOMPARE(child<QLabel>("speedLabel")->text(),
                 QStringLiteral("12.5 WPM characters \u00b7 11.6 WPM effective \u00b7 48 ms per "
                                "tick"));
        QCOMPARE(child<QLabel>("speedLabel")->text(), mainWindowSpeed());
    }

    // Enter starts a run of lesson 1: first what the lesson opens, K and M alone, then
    // groups of five of K and M, sent through the main window's player; what reaches the
    // output decodes to the characters introduced and the groups drawn.
    void runSoundsTheGroupsDrawn() {
        showWindow();
        QSignalSpy finished(fixture->engine.get(), &PlaybackEngine::finished);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(window->run().has_value());
        const std::string sent = window->run()->text();
        QCOMPARE(fixture->session->encoder().toneScript(), encodeTextToScript("K K K M M M "));
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("copyEdit"));
        QVERIFY(!child<QPushButton>("checkButton")->isEnabled());
        QVERIFY(child<QPushButton>("stopButton")->isEnabled());

        QVERIFY(window->run()->groups().size() >= 2);
        for (const std::string& group : window->run()->groups()) {
            QCOMPARE(group.size(), std::size_t{5});
            QVERIFY2(group.find_first_not_of("KM") == std::string::npos, group.c_str());
        }

        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QTRY_COMPARE(fixture->session->encoder().toneScript(), encodeTextToScript(sent));
        QVERIFY(!child<QPushButton>("checkButton")->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);
        QCOMPARE(
            NoteDecoder(kTickMs, tonewick::course::kKochOrder).decode(fixture->log->messages()),
            "K K K M M M " + sent);
        QTRY_VERIFY(child<QPushButton>("checkButton")->isEnabled());
        QVERIFY(window->run()->isComplete());
    }

    // The characters a lesson opens are shown as they sound, to the eye and to a screen
    // reader; the learner's own set opens none.
    void showsWhatTheLessonOpens() {
        window->setProgressStore(std::make_shared<tonewick::course::MemoryProgressStore>(
            tonewick::course::LessonProgress{40, {}}));
        auto* shown = child<QLabel>("newCharacterLabel");
        const struct {
            int lesson;
            QString text;
            QString spoken;
        } cases[] = {
            {1, QStringLiteral("K  \u2014 \u2022 \u2014   M  \u2014 \u2014"),
             QStringLiteral("K: dah dit dah; M: dah dah")},
            {2, QStringLiteral("U  \u2022 \u2022 \u2014"), QStringLiteral("U: dit dit dah")},
            {24, QStringLiteral("/  \u2014 \u2022 \u2022 \u2014 \u2022"),
             QStringLiteral("/: dah dit dit dah dit")},
        };
        for (const auto& c : cases) {
            child<QListWidget>("lessonList")->setCurrentRow(c.lesson - 1);
            QVERIFY(shown->isVisibleTo(window));
            QCOMPARE(shown->text(), QStringLiteral("New in lesson %1: ").arg(c.lesson) + c.text);
            QCOMPARE(shown->accessibleName(),
                     QStringLiteral("New in lesson %1: ").arg(c.lesson) + c.spoken);
        }
        child<QListWidget>("lessonList")->setCurrentRow(40);
        QVERIFY(!shown->isVisibleTo(window));
    }

    // Every lesson's entry names the character it opens where the list shows it, up to the
    // last lesson with the best score the longest.
    void theListNamesEachLessonsNewCharacter() {
        std::map<int, double> best;
        for (int lesson = 1; lesson < 40; ++lesson) {
            best[lesson] = 100.0;
        }
        window->setProgressStore(std::make_shared<tonewick::course::MemoryProgressStore>(
            tonewick::course::LessonProgress{40, best}));
        showWindow();
        auto* lessons = child<QListWidget>("lessonList");
        const int room = lessons->viewport()->width();
        for (int lesson = 1; lesson <= 40; ++lesson) {
            const QString text = lessons->item(lesson - 1)->text();
            const QString opened = QStringLiteral("new ") +
                                   QString::fromStdString(tonewick::course::newCharacters(lesson))
                                       .split(QString())
                                       .join(' ')
                                       .trimmed();
            const qsizetype end = text.indexOf(opened);
            QVERIFY2(end > 0, qPrintable(text));
            const int needed =
                lessons->fontMetrics().horizontalAdvance(text.left(end + opened.size()));
            QVERIFY2(needed < room, qPrintable(text));
        }
    }

    void checkScoresAndUnlocks_data() {
        QTest::addColumn<int>("mistakesPerTen");
        QTest::addColumn<bool>("passed");
        QTest::newRow("all right") << 0 << true;
        QTest::newRow("one in ten wrong") << 1 << true;
        QTest::newRow("more than one in ten wrong") << 2 << false;
    }
    // The copy is checked against what was sent; 90 % or better passes the lesson and
    // unlocks the next, kept in the settings file.
    void checkScoresAndUnlocks() {
        QFETCH(int, mistakesPerTen);
        QFETCH(bool, passed);
        const std::string sent = playWholeRun();
        // The text has one blank between neighbouring groups, so the blanks are the groups less
        // one. Three groups of five make 17 characters, and 17 - 3 + 1 = 15 sent.
        const int sentCount = static_cast<int>(sent.size() - window->run()->groups().size() + 1);
        // Rounding down keeps the second row at 90 % or better, and one more mistake falls below
        // it. Of 15 sent, 1 mistake leaves 14 right, 93 %, and 2 leave 13, 87 %.
        const int mistakes = mistakesPerTen == 0   ? 0
                             : mistakesPerTen == 1 ? sentCount / 10
                                                   : sentCount / 10 + 1;
        QSignalSpy checked(window, &LessonsWindow::copyChecked);
        typeCopyAndCheck(copyWithMistakes(sent, mistakes));

        QCOMPARE(checked.count(), 1);
        const auto check = checked.at(0).at(0).value<CopyCheck>();
        QCOMPARE(check.sentCount, sentCount);
        QCOMPARE(check.right, sentCount - mistakes);
        QCOMPARE(check.count(tonewick::copy::Mark::Wrong), mistakes);
        QCOMPARE(checked.at(0).at(1).toInt(), 1);
        QCOMPARE(checked.at(0).at(2).toDouble(), 60.0);
        // The effective speed as heard: "PARIS " is 108 ticks long without extra spacing.
        QCOMPARE(checked.at(0).at(3).toDouble(), 60.0 * 100 / 108);

        const QString percent = QString::number(check.accuracyPercent(), 'f', 0) + " %";
        QVERIFY2(resultLabel()->text().contains(percent), qPrintable(resultLabel()->text()));
        QCOMPARE(resultLabel()->text().contains(QStringLiteral("lesson 2 is unlocked")), passed);
        auto* resultView = child<QTextBrowser>("resultView");
        QCOMPARE(QApplication::focusWidget(), resultView);
        QVERIFY(resultView->accessibleDescription().startsWith(resultLabel()->text()));
        const QString result = resultView->toPlainText();
        QVERIFY(result.contains(QStringLiteral("Group 1")));
        // Depends on mistakes, not on passing: with one in ten wrong the lesson is passed, yet the
        // result still names what was copied as what.
        QCOMPARE(result.contains(QStringLiteral("No mistakes.")), mistakes == 0);
        QCOMPARE(result.contains(QStringLiteral(" copied as ")), mistakes > 0);

        QCOMPARE(window->progressStore().highestUnlockedLesson(), passed ? 2 : 1);
        QCOMPARE(child<QListWidget>("lessonList")->item(1)->flags().testFlag(Qt::ItemIsEnabled),
                 passed);
        // Checked for each row, so a failed run of full length leaves its best score too, though
        // it unlocks nothing.
        QVERIFY(child<QListWidget>("lessonList")
                    ->item(0)
                    ->text()
                    .contains(QStringLiteral("best ") + percent));
    }

    // A megabyte pasted into the copy box: the box keeps what it can hold and says so; the
    // check marks only the start of it and says the rest was not checked, so neither the
    // window nor the record gets tens of thousands of "extra" characters.
    void aPasteFarLongerThanTheRunIsToldAndCut() {
        const std::string sent = playWholeRun();
        QApplication::clipboard()->setText(QString::fromStdString(sent) +
                                           QString(1 << 20, QLatin1Char('E')));
        auto* copyEdit = child<QLineEdit>("copyEdit");
        copyEdit->setFocus();
        QTest::keyClick(copyEdit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(copyEdit->text().size(), copyEdit->maxLength());
        const auto told = window->findChildren<QMessageBox*>();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.front()->text().startsWith(QStringLiteral("This box holds at most 32,767 "
                                                                "characters")),
                 qPrintable(told.front()->text()));
        QSignalSpy checked(window, &LessonsWindow::copyChecked);
        QTest::keyClick(copyEdit, Qt::Key_Return);
        QCOMPARE(checked.count(), 1);
        const auto check = checked.at(0).at(0).value<CopyCheck>();
        QCOMPARE(check.marks.size(),
                 tonewick::copy::checkedCopyLength(static_cast<std::size_t>(check.sentCount)));
        QVERIFY(check.uncheckedCount > 30000);
        QVERIFY2(resultLabel()->text().contains(
                     QStringLiteral("Your copy ran far past what was sent: its last %L1 "
                                    "characters were not checked.")
                         .arg(check.uncheckedCount)),
                 qPrintable(resultLabel()->text()));
    }

    // Passed, lesson 1 stays passed: at the next start the window opens at lesson 2, whose
    // runs hold K, M and U.
    void nextStartGoesOnToLessonTwo() {
        playWholeRun();
        typeCopyAndCheck(QString::fromStdString(window->run()->text()));
        QCOMPARE(window->progressStore().highestUnlockedLesson(), 2);

        delete window;
        window = makeWindow(new LessonsWindow(*fixture->session, lessonStore(), fixture->form1));
        fixture->form1->setMenuWindow(QStringLiteral("Lessons1"), window);
        showWindow();
        QCOMPARE(window->chosenLesson(), 2);
        QVERIFY(child<QListWidget>("lessonList")
                    ->item(0)
                    ->text()
                    .contains(QStringLiteral("best 100 %")));
        std::set<char> drawn;
        for (int run = 0; run < 5; ++run) {
            window->setMinuteLength(60s);
            child<QPushButton>("startButton")->click();
            for (const char character : window->run()->text()) {
                drawn.insert(character);
            }
            QTest::keyClick(window, Qt::Key_Escape);
        }
        QCOMPARE(drawn, (std::set<char>{' ', 'K', 'M', 'U'}));
    }

    // Escape stops a run: only the groups that began sounding were sent, the copy is checked
    // against them, and a stopped run does not count for the lesson.
    void stoppedRunChecksWhatWasSent() {
        window->setMinuteLength(60s);
        showWindow();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(fixture->notesOn() >= kIntroductionNotes + 12, 10000);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(child<QPushButton>("checkButton")->isEnabled());
        QVERIFY(!child<QPushButton>("stopButton")->isEnabled());
        const auto& run = *window->run();
        QVERIFY(run.heardGroups() >= 1);
        QVERIFY(run.heardGroups() < run.groups().size());

        QTest::qWait(200);
        const std::string heard =
            NoteDecoder(kTickMs, tonewick::course::kKochOrder).decode(fixture->log->messages());
        const std::string sent = "K K K M M M " + run.heardText();
        // The last character may have been cut short by the stop.
        QVERIFY(!heard.empty());
        QVERIFY2(sent.rfind(heard.substr(0, heard.size() - 1), 0) == 0, heard.c_str());

        typeCopyAndCheck(QString::fromStdString(run.heardText()));
        QVERIFY2(resultLabel()->text().contains(QStringLiteral("100 %")),
                 qPrintable(resultLabel()->text()));
        QVERIFY(resultLabel()->text().contains(QStringLiteral("stopped")));
        QCOMPARE(window->progressStore().highestUnlockedLesson(), 1);
        QCOMPARE(window->progressStore().bestScore(1), std::nullopt);
    }

    // Stopped while the new characters sound alone, the run sent no group: there is nothing
    // to check, and Start starts afresh.
    void stoppedBeforeTheGroupsLeavesNothingToCheck() {
        window->setMinuteLength(60s);
        showWindow();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(fixture->notesOn() >= 2, 10000);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window->run().has_value());
        QVERIFY(!child<QPushButton>("checkButton")->isEnabled());
        QVERIFY(child<QPushButton>("startButton")->isEnabled());
        QVERIFY(window->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    // Another window that plays while a run sounds ends the run where it was.
    void anotherWindowEndsTheRun() {
        window->setMinuteLength(60s);
        showWindow();
        QSignalSpy finished(fixture->engine.get(), &PlaybackEngine::finished);
        child<QPushButton>("startButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(fixture->notesOn() >= kIntroductionNotes + 3, 10000);
        fixture->setScript("E");
        fixture->form1->Button4Click();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 10000);
        QVERIFY(child<QPushButton>("checkButton")->isEnabled());
        QVERIFY(!window->run()->isComplete());
    }

    // Replay sounds the whole run again; each group of the result replays when chosen.
    void replay() {
        const std::string sent = playWholeRun();
        typeCopyAndCheck(QStringLiteral("x"));

        QSignalSpy finished(fixture->engine.get(), &PlaybackEngine::finished);
        child<QPushButton>("replayButton")->click();
        QCOMPARE(fixture->session->encoder().toneScript(), encodeTextToScript(sent));
        QVERIFY(child<QPushButton>("stopButton")->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);

        // From the keyboard: into the result, to the second group's link, Enter.
        auto* result = child<QTextBrowser>("resultView");
        result->setFocus();
        QTest::keyClick(result, Qt::Key_Tab);
        QTest::keyClick(result, Qt::Key_Tab);
        QTest::keyClick(result, Qt::Key_Return);
        QCOMPARE(fixture->session->encoder().toneScript(),
                 encodeTextToScript(window->run()->groups().at(1)));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);
    }

    // "Your own characters": any set typed in, each character once, in capitals; its runs
    // are checked but kept for no lesson.
    void ownCharacters() {
        showWindow();
        auto* lessons = child<QListWidget>("lessonList");
        lessons->setFocus();
        // Locked lessons are passed over.
        QTest::keyClick(lessons, Qt::Key_End);
        // 0 stands for the learner's own characters; lessons count from 1.
        QCOMPARE(window->chosenLesson(), 0);
        QTest::keyClick(lessons, Qt::Key_Up);
        QCOMPARE(window->chosenLesson(), 1);
        QTest::keyClick(lessons, Qt::Key_Down);
        QCOMPARE(window->chosenLesson(), 0);
        QVERIFY(!child<QPushButton>("startButton")->isEnabled());
        auto* own = child<QLineEdit>("ownCharactersEdit");
        QVERIFY(own->isEnabled());
        // Leaves A and B to draw from: the letters become capitals, the second a is a repeat, and
        // the blank and # are dropped.
        QTest::keyClicks(own, QStringLiteral("ab a#"));
        child<QComboBox>("groupLengthBox")->setCurrentIndex(7); // mixed, 2 to 7
        QSignalSpy checked(window, &LessonsWindow::copyChecked);
        playWholeRun();
        std::set<std::size_t> lengths;
        for (const std::string& group : window->run()->groups()) {
            QVERIFY2(group.find_first_not_of("AB") == std::string::npos, group.c_str());
            lengths.insert(group.size());
        }
        QVERIFY(*lengths.begin() >= 2 && *lengths.rbegin() <= 7);
        typeCopyAndCheck(QString::fromStdString(window->run()->text()));
        QCOMPARE(checked.count(), 1);
        QCOMPARE(checked.at(0).at(1).toInt(), 0);
        QCOMPARE(window->progressStore().highestUnlockedLesson(), 1);
    }

    // The weights a caller provides decide the draw; they are asked for the lesson's
    // characters.
    void weightsProvider() {
        std::string askedFor;
        window->setWeightsProvider([&askedFor](const std::string& characters) {
            askedFor = characters;
            return CharacterWeights{{'K', 0.0}};
        });
        window->setMinuteLength(60s);
        showWindow();
        child<QPushButton>("startButton")->click();
        const std::string drawn = window->run()->text();
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(askedFor, std::string("KM"));
        QVERIFY(drawn.find('K') == std::string::npos);
    }

private:
    QString mainWindowSpeed() const {
        return fixture->form1->findChild<QLabel*>(QStringLiteral("Label6"))->text();
    }

    template <typename Widget> Widget* child(const char* name) const {
        return window->findChild<Widget*>(QString::fromLatin1(name));
    }
    QLabel* resultLabel() const { return child<QLabel>("resultLabel"); }

    // Each call opens the same file anew, so a second store can read what a first one kept.
    std::shared_ptr<SettingsProgressStore> lessonStore() const {
        return std::make_shared<SettingsProgressStore>(std::make_shared<QSettings>(
            folder->filePath(QStringLiteral("Tonewick.conf")), QSettings::IniFormat));
    }

    LessonsWindow* makeWindow(LessonsWindow* lessons) {
        lessons->setProgressStore(lessonStore());
        lessons->setMinuteLength(3s);
        return lessons;
    }

    // A failed QVERIFY returns from this helper and not from the test that called it, which goes
    // on with the failure recorded.
    void showWindow() {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // A lesson's run ends after its new characters and its groups have sounded.
    std::string playWholeRun() {
        showWindow();
        child<QPushButton>("startButton")->click();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>("checkButton")->isEnabled(), 20000); }();
        return window->run()->text();
    }

    void typeCopyAndCheck(const QString& copy) {
        auto* copyEdit = child<QLineEdit>("copyEdit");
        copyEdit->setFocus();
        QTest::keyClicks(copyEdit, copy);
        QTest::keyClick(copyEdit, Qt::Key_Return);
    }

    std::optional<QTemporaryDir> folder;
    std::optional<MainWindowFixture> fixture;
    LessonsWindow* window = nullptr;
};

TONEWICK_WIDGET_TEST_MAIN(LessonsWindowTest)
#include "lessons_window_test.moc"
