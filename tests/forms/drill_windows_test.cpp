#include "main_window_fixture.h"
#include "note_decoder.h"
#include "support/late_fifo.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"
#include "test_main.h"

#include "course/koch_course.h"
#include "course/lesson_progress_store.h"
#include "course/recognition_drill.h"
#include "course/sprint_attempt.h"
#include "forms/lessons_window.h"
#include "forms/recognition_window.h"
#include "forms/sprint_window.h"
#include "morse/spacing.h"
#include "progress/progress_record.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTextBrowser>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>

namespace {

using tonewick::playback::RecordedMessage;
using tonewick::playback::midi::kNoteOff;
using tonewick::playback::midi::kNoteOn;
using tonewick::session::PlaybackSession;

// Every character a sprint or a recognition run can send.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/.,=?";

// Copies the messages from index first on. The clamp gives an empty vector when first lies past
// the end, where the plain iterator sum would be undefined: with 5 messages and first 8 the range
// runs from end to end.
std::vector<RecordedMessage> messagesFrom(const std::vector<RecordedMessage>& all,
                                          std::size_t first) {
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(first, all.size())), all.end()};
}

} // namespace

// The Sprint and Recognition windows on the main window's player, with a recording output
// and a real record in a temporary folder, driven by keys alone.
class DrillWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The record path lies in the folder and the spy watches the fixture's session, so folder,
    // fixture and spy are made in this order, and cleanup() undoes them in reverse. The spy counts
    // only runs that end after it was attached, so it has to exist before a test plays anything.
    void init() {
        folder.emplace();
        recordPath = QString::fromStdString((folder->path() / "progress.sqlite").string());
        fixture.emplace();
        ended.emplace(fixture->session.get(), &PlaybackSession::runEnded);
        fixture->form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture->form1));
    }
    void cleanup() {
        ended.reset();
        fixture.reset();
        folder.reset();
    }

    void bothOpenFromTheMenuWithStartFocused() {
        const std::pair<const char*, QWidget*> windows[] = {
            {"Sprint1", &fixture->windows->sprint()},
            {"Recognition1", &fixture->windows->recognition()}};
        for (const auto& [action, window] : windows) {
            fixture->form1->findChild<QAction*>(QString::fromLatin1(action))->trigger();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QCOMPARE(window->windowTitle(),
                     QString::fromLatin1(action).chopped(1)); // "Sprint", "Recognition"
            QCOMPARE(window->focusWidget(), window->findChild<QPushButton*>("startButton"));
            // findChildren() is recursive, so the parentWidget() test keeps the direct children
            // and leaves out inner parts such as the line edit within a spin box. Hidden controls
            // are passed over too; the rest need a name for screen readers if they can take the
            // focus.
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (control->focusPolicy() != Qt::NoFocus && control->isVisibleTo(window) &&
                    control->parentWidget() == window) {
                    QVERIFY2(!control->accessibleName().isEmpty(),
                             qPrintable(control->objectName()));
                }
            }
            window->close();
        }
        auto& sprint = fixture->windows->sprint();
        QCOMPARE(sprint.chosenKind(), tonewick::course::SprintKind::GeneratedCalls);
        QCOMPARE(sprint.findChild<QSpinBox*>("speedBox")->value(),
                 qRound(fixture->session->characterWpm()));
        QCOMPARE(
            fixture->windows->recognition().findChild<QDoubleSpinBox*>("answerWindowBox")->value(),
            1.0);
    }

    // Enter starts; each callsign sounds at its own speed and decodes to the item; an exact
    // answer speeds up, another slows down; Escape ends and the record holds the attempt.
    void sprintOfCallsignsFollowsTheAnswers() {
        openRecord();
        auto& sprint = fixture->windows->sprint();
        sprint.findChild<QSpinBox*>("speedBox")->setValue(40);
        show(sprint);
        QSignalSpy checks(&fixture->progress, &tonewick::progress::ProgressService::checkStored);
        QSignalSpy stored(&fixture->progress, &tonewick::progress::ProgressService::sprintStored);
        Listening sound = listen();
        QTest::keyClick(sprint.focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(sprint.attempt().has_value());
        QCOMPARE(sprint.focusWidget(), sprint.findChild<QLineEdit*>("answerEdit"));

        // Each speed follows from the answer before it: 40 to begin with, 42 after the exact first
        // answer, and 40 again after the wrong second one.
        const double speeds[] = {40.0, 42.0, 40.0};
        for (int item = 0; item < 3; ++item) {
            const std::string call = sprint.attempt()->current();
            QCOMPARE(sprint.attempt()->currentWpm(), speeds[item]);
            QCOMPARE(heard(sound, tonewick::morse::tickForWpm(speeds[item])), call);
            // Item 1 gets an X too many, so ABC would be answered as abcx, which is not exact. The
            // answers are typed in small letters, and the first still has to count as exact.
            QTest::keyClicks(sprint.focusWidget(),
                             QString::fromStdString(item == 1 ? call + "X" : call).toLower());
            // The mark comes before Return because Return both hands in the answer and sends the
            // next item; a mark taken afterwards could leave out that item's first notes.
            sound = listen();
            QTest::keyClick(sprint.focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(sprint.attempt()->answered().size(), std::size_t{3});
        QVERIFY(sprint.attempt()->answered()[0].exact);
        QVERIFY(!sprint.attempt()->answered()[1].exact);
        QTest::keyClick(sprint.focusWidget(), Qt::Key_Escape);
        QTRY_COMPARE(stored.count(), 1);
        QTRY_COMPARE(checks.count(), 3);
        QVERIFY(sprint.findChild<QTextBrowser*>("resultView")
                    ->toPlainText()
                    .contains(QStringLiteral("practice: not among the best")));

        const auto figures = loadFigures(tonewick::progress::kSprintDrill);
        QCOMPARE(figures.sprintDays.size(), std::size_t{1});
        QCOMPARE(figures.sprintDays[0].attempts, 1);
        QCOMPARE(figures.sprintDays[0].topWpm, 42.0);
        QVERIFY(!figures.characters.empty());
    }

    // F6 sends the item again, and the replayed item scores half.
    void replayedItemScoresHalf() {
        auto& sprint = fixture->windows->sprint();
        sprint.chooseKind(tonewick::course::SprintKind::Abbreviations);
        sprint.findChild<QSpinBox*>("speedBox")->setValue(30);
        // Without the fixed speed an exact answer would raise the speed, as in the callsign test;
        // with it the speed is still 30 after the answer.
        sprint.findChild<QCheckBox*>("fixedSpeedBox")->setChecked(true);
        show(sprint);
        Listening sound = listen();
        QTest::keyClick(sprint.focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(sprint.attempt().has_value());
        const std::string item = sprint.attempt()->current();
        const int tick = tonewick::morse::tickForWpm(30);
        QCOMPARE(heard(sound, tick), item);
        // The replay is a run of its own and needs a new mark: with the old one heard() would
        // return at once, on the run that has already finished.
        sound = listen();
        QTest::keyClick(sprint.focusWidget(), Qt::Key_F6);
        QCOMPARE(heard(sound, tick), item);
        QTest::keyClicks(sprint.focusWidget(), QString::fromStdString(item));
        QTest::keyClick(sprint.focusWidget(), Qt::Key_Return);
        const auto& answered = sprint.attempt()->answered().front();
        QCOMPARE(answered.replays, 1);
        // The expected points grow with the item's length: three characters with one replay bring
        // 3 * 150 = 450.
        QCOMPARE(answered.points, static_cast<int>(item.size()) * 150);
        QCOMPARE(sprint.attempt()->currentWpm(), 30.0);
        QTest::keyClick(sprint.focusWidget(), Qt::Key_Escape);
    }

    // With a different pitch per item, each item's notes share one pitch within seven
    // semitones of the chosen one, the item still decodes, and the chosen pitch comes back
    // when the attempt ends.
    void differentPitchPerItem() {
        auto& sprint = fixture->windows->sprint();
        sprint.chooseKind(tonewick::course::SprintKind::Abbreviations);
        sprint.findChild<QSpinBox*>("speedBox")->setValue(30);
        sprint.findChild<QCheckBox*>("pitchBox")->setChecked(true);
        show(sprint);
        const int tick = tonewick::morse::tickForWpm(30);
        std::set<int> pitches;
        Listening sound = listen();
        QTest::keyClick(sprint.focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(sprint.attempt().has_value());
        // Six items all at one of fifteen pitches would happen once in a million attempts.
        for (int item = 0; item < 6; ++item) {
            const std::string sent = sprint.attempt()->current();
            QCOMPARE(heard(sound, tick), sent);
            // heard() has already waited for the run to finish, so the messages since the mark
            // hold the whole item, and a set of one means that no note of it had another pitch.
            const std::set<int> notes = notesOn(sound.from);
            QCOMPARE(notes.size(), std::size_t{1});
            // Seven semitones either way of note 60 allow 53 to 67, the fifteen pitches counted
            // above. If all are equally likely, six alike have a chance of (1/15)^5, about 1 in
            // 760000.
            QVERIFY(std::abs(*notes.begin() - 60) <= 7);
            pitches.insert(*notes.begin());
            QTest::keyClicks(sprint.focusWidget(), QString::fromStdString(sent));
            sound = listen();
            QTest::keyClick(sprint.focusWidget(), Qt::Key_Return);
        }
        QTest::keyClick(sprint.focusWidget(), Qt::Key_Escape);
        QVERIFY2(pitches.size() >= 2, "six items at one pitch");
        // A fresh mark leaves out what was sent of the seventh item, which the last Return called
        // up before Escape ended the attempt. The plain text that follows is no sprint item, so it
        // shows the session's own pitch and tick.
        sound = listen();
        fixture->session->playText("e");
        QCOMPARE(heard(sound, fixture->session->tickMs()), std::string("E"));
        QCOMPARE(notesOn(sound.from), std::set<int>{60});
    }

    // Words come from the lists of the characters unlocked: none in lesson 1 (said in the
    // window), and in lesson 20 words of those characters only.
    void sprintOfWordsUsesTheUnlockedCharacters() {
        if (!QFileInfo::exists(QStringLiteral("/usr/share/dict/scowl/english-words.10"))) {
            QSKIP("the scowl package is not installed");
        }
        auto& sprint = fixture->windows->sprint();
        sprint.chooseKind(tonewick::course::SprintKind::Words);
        show(sprint);
        QTest::keyClick(sprint.focusWidget(), Qt::Key_Return);
        auto* message = sprint.findChild<QLabel*>("messageLabel");
        QTRY_VERIFY(!message->text().isEmpty());
        QVERIFY(message->text().contains(QStringLiteral("unlocked")));
        QVERIFY(!sprint.attempt().has_value());

        // The sprint window takes its characters from the progress store of the lessons window, so
        // swapping that store for one in memory with lesson 20 unlocked is enough to change the
        // choice of words, even while the sprint window is open.
        fixture->windows->lessons().setProgressStore(
            std::make_shared<tonewick::course::MemoryProgressStore>(
                tonewick::course::LessonProgress{20, {}}));
        sprint.findChild<QSpinBox*>("speedBox")->setValue(30);
        // Keys go to the focused widget, and the refused start may have left the focus elsewhere.
        sprint.findChild<QPushButton*>("startButton")->setFocus();
        const Listening sound = listen();
        QTest::keyClick(sprint.focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(sprint.attempt().has_value());
        const std::string characters = tonewick::course::lessonCharacters(20);
        const std::string word = sprint.attempt()->current();
        for (const char c : word) {
            QVERIFY2(characters.find(c) != std::string::npos, word.c_str());
        }
        QCOMPARE(heard(sound, tonewick::morse::tickForWpm(30)), word);
        QTest::keyClick(sprint.focusWidget(), Qt::Key_Escape);
    }

    // A list file goes through File > Open's checks: what is no regular file is refused at
    // once in words (a FIFO would wait for a writer for ever), a folder is called a folder,
    // and Start is there again.
    void sprintListsThatCannotBeReadSayWhy() {
        auto& sprint = fixture->windows->sprint();
        show(sprint);
        const tonewick::test::LateFifo fifo((folder->path() / "calls.fifo").string());
        std::filesystem::create_directory(folder->path() / "calls");
        const std::pair<std::string, QString> cases[] = {
            {fifo.path(), QStringLiteral(" is not a regular file")},
            {(folder->path() / "calls").string(),
             QStringLiteral(" is a folder, not a list file.")}};
        auto* message = sprint.findChild<QLabel*>("messageLabel");
        auto* start = sprint.findChild<QPushButton*>("startButton");
        for (const auto& [path, said] : cases) {
            sprint.setListFile(QString::fromStdString(path));
            start->click();
            QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 30000);
            QVERIFY2(message->text().contains(QString::fromStdString(path) + said),
                     qPrintable(message->text()));
            QVERIFY(!sprint.attempt().has_value());
        }
    }

    // A long list shows its progress as a long file load does, and Cancel ends the read: no
    // attempt starts and Start is there again.
    void aLongListShowsItsProgressAndCancels() {
        auto& sprint = fixture->windows->sprint();
        show(sprint);
        std::string calls;
        // Long enough that even a fast machine reads it for over a second.
        for (int i = 0; i < 24'000'000; ++i) {
            calls += "DL" + std::to_string(i % 10) + "A" + std::to_string(i % 97) + "B\n";
        }
        sprint.setListFile(QString::fromStdString(folder->write("long.txt", calls)));
        auto* start = sprint.findChild<QPushButton*>("startButton");
        start->click();
        QProgressDialog* progress = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((progress = sprint.findChild<QProgressDialog*>()) != nullptr &&
                                     progress->isVisible(),
                                 30000);
        QCOMPARE(progress->windowTitle(), QStringLiteral("Sprint"));
        QVERIFY(!start->isEnabled());
        QTest::keyClick(progress, Qt::Key_Escape);
        QTRY_VERIFY(start->isEnabled());
        QVERIFY(!sprint.attempt().has_value());
        QVERIFY(sprint.findChild<QProgressDialog*>() == nullptr);
    }

    // The disk under the record fills during a sprint: the Sprint window says so once, the
    // answers wait in memory, and they are in the record once the disk has room again.
    void answersOnAFullDiskAreToldOnceAndStoredLater() {
        tonewick::test::SmallDisk disk(std::size_t{8} << 20);
        if (!disk.mounted()) {
            QSKIP(disk.failure().c_str());
        }
        recordPath = QString::fromStdString((disk.path() / "progress.sqlite").string());
        openRecord();
        auto& sprint = fixture->windows->sprint();
        sprint.chooseKind(tonewick::course::SprintKind::Abbreviations);
        show(sprint);
        QSignalSpy checks(&fixture->progress, &tonewick::progress::ProgressService::checkStored);
        QSignalSpy later(&fixture->progress,
                         &tonewick::progress::ProgressService::heldWritesStored);
        disk.fill();
        QTest::keyClick(sprint.focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(sprint.attempt().has_value());
        for (int item = 0; item < 5; ++item) {
            QTest::keyClicks(sprint.focusWidget(),
                             QString::fromStdString(sprint.attempt()->current()));
            QTest::keyClick(sprint.focusWidget(), Qt::Key_Return);
        }
        QTest::keyClick(sprint.focusWidget(), Qt::Key_Escape);
        QTRY_COMPARE(checks.count(), 5);
        const auto boxes = sprint.findChildren<QMessageBox*>();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(!boxes.front()->isModal());
        QVERIFY2(boxes.front()->text().contains(QStringLiteral(": the disk is full. It is kept in "
                                                               "memory")),
                 qPrintable(boxes.front()->text()));

        disk.makeRoom();
        QVERIFY(later.wait(3 * tonewick::progress::ProgressService::kRetryMs));
        const auto figures = loadFigures(tonewick::progress::kSprintDrill);
        QCOMPARE(figures.sprintDays.size(), std::size_t{1});
        QCOMPARE(figures.sprintDays[0].attempts, 1);
        QCOMPARE(sprint.findChildren<QMessageBox*>().size(), 1);
        fixture.reset(); // the record closes before its disk goes
    }

    // The best attempts of earlier runs are read from the record when the window opens.
    void bestAttemptsComeFromTheRecord() {
        {
            // The attempt is written straight to the file. The inner scope destroys this record
            // object before openRecord() opens the same file through the progress service.
            tonewick::progress::ProgressRecord record;
            QVERIFY(record.open(recordPath) == tonewick::progress::RecordStatus::Open);
            tonewick::progress::SprintAttemptRecord best;
            best.time = QDateTime(QDate(2026, 6, 1), QTime(14, 5));
            best.kind = QStringLiteral("calls");
            best.points = 12345;
            best.topWpm = 38.0;
            best.countsAsBest = true;
            QVERIFY(record.storeSprintAttempt(best));
        }
        openRecord();
        show(fixture->windows->sprint());
        QTRY_VERIFY(fixture->windows->sprint()
                        .findChild<QTextBrowser*>("resultView")
                        ->toPlainText()
                        .contains(QStringLiteral("2026-06-01 14:05 \u00b7 12345 points \u00b7 "
                                                 "up to 38 WPM")));
    }

    // Typing answers: a right key at once goes on, a wrong one shows the character, sounds it
    // again and waits for the right one, and silence past the window is a miss. Every first
    // answer lands in the record with its reaction time.
    void recognitionAnswersByKeys() {
        openRecord();
        // This slider sets the tick in milliseconds, so the 10 here is the 10 that heard() is
        // given below.
        fixture->form1->findChild<QSlider*>(QStringLiteral("TrackBar1"))->setValue(10);
        auto& window = fixture->windows->recognition();
        window.findChild<QDoubleSpinBox*>("answerWindowBox")->setValue(0.5);
        show(window);
        QSignalSpy answered(&window, &RecognitionWindow::answered);
        QSignalSpy stored(&fixture->progress,
                          &tonewick::progress::ProgressService::recognitionAnswerStored);
        Listening sound = listen();
        QTest::keyClick(window.focusWidget(), Qt::Key_Return);
        QVERIFY(window.isRunning());
        QCOMPARE(window.focusWidget(), window.findChild<QLineEdit*>("answerEdit"));
        const std::string unlocked = tonewick::course::lessonCharacters(1);

        // Right at once.
        const char first = window.drill()->current();
        QCOMPARE(heard(sound, 10), std::string(1, first));
        sound = listen();
        QTest::keyClick(window.focusWidget(), QChar(first).toLower().toLatin1());
        QCOMPARE(answered.count(), 1);
        // takeFirst() empties the spy, so the wrong answer below is expected as count 1, not 2.
        const auto right = answered.takeFirst().at(0).value<tonewick::course::RecognitionAnswer>();
        QVERIFY(right.inTime);
        QVERIFY(right.reaction && *right.reaction >= std::chrono::milliseconds(0) &&
                *right.reaction < std::chrono::milliseconds(500));

        // Wrong: shown, sounded again, and the right key goes on.
        const char second = window.drill()->current();
        QCOMPARE(heard(sound, 10), std::string(1, second));
        // One of the first two characters of the lesson must differ from the one sent: unlocked[0]
        // serves unless it was sent itself, and then unlocked[1] does.
        const char wrong = unlocked[0] == second ? unlocked[1] : unlocked[0];
        sound = listen();
        QTest::keyClick(window.focusWidget(), wrong);
        QCOMPARE(answered.count(), 1);
        QCOMPARE(window.findChild<QLabel*>("characterLabel")->text(), QString(QChar(second)));
        QCOMPARE(heard(sound, 10), std::string(1, second));
        sound = listen();
        // The right key after a wrong one only moves the drill on and is not reported as another
        // answer: the count stays at 1 until the miss makes it 2.
        QTest::keyClick(window.focusWidget(), second);
        QVERIFY(window.findChild<QLabel*>("characterLabel")->text().isEmpty());

        // Nothing typed: a miss once the window has passed.
        const char third = window.drill()->current();
        QCOMPARE(heard(sound, 10), std::string(1, third));
        QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 2, 3000);
        QCOMPARE(window.findChild<QLabel*>("characterLabel")->text(), QString(QChar(third)));
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
        QVERIFY(!window.isRunning());
        QVERIFY(window.findChild<QTextBrowser*>("resultView")
                    ->toPlainText()
                    .contains(QStringLiteral("1 of 3 in time")));

        QTRY_COMPARE(stored.count(), 3);
        const auto figures = loadFigures(tonewick::progress::kRecognitionDrill);
        QCOMPARE(figures.recognitionDays.size(), std::size_t{1});
        QCOMPARE(figures.recognitionDays[0].answers, 3);
        QCOMPARE(figures.recognitionDays[0].inTime, 1);
    }

    // Reaction times run from when the character was heard: an output that keeps 400 ms
    // queued is heard that long after the player reached the end of the character, and a key
    // 1.2 s after that was 0.8 s after the learner heard the end: in time for a 1 s window.
    void recognitionTimesReactionsFromWhenTheCharacterWasHeard() {
        fixture.reset();
        fixture.emplace([](tonewick::playback::RecordingOutput& output) {
            output.hearAfter(std::chrono::milliseconds(400));
        });
        ended.emplace(fixture->session.get(), &PlaybackSession::runEnded);
        fixture->form1->findChild<QSlider*>(QStringLiteral("TrackBar1"))->setValue(10);
        auto& window = fixture->windows->recognition();
        window.findChild<QDoubleSpinBox*>("answerWindowBox")->setValue(1.0);
        show(window);
        QSignalSpy answered(&window, &RecognitionWindow::answered);
        const int before = finishedRuns();
        QTest::keyClick(window.focusWidget(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(finishedRuns() > before, 10000);
        const char first = window.drill()->current();
        QTest::qWait(1200);
        QCOMPARE(answered.count(), 0); // the window has not passed
        QTest::keyClick(window.focusWidget(), QChar(first).toLower().toLatin1());
        QCOMPARE(answered.count(), 1);
        const auto answer = answered.takeFirst().at(0).value<tonewick::course::RecognitionAnswer>();
        QVERIFY(answer.inTime);
        QVERIFY(answer.reaction);
        QVERIFY2(*answer.reaction > std::chrono::milliseconds(700) &&
                     *answer.reaction < std::chrono::milliseconds(1000),
                 qPrintable(QString::number(answer.reaction->count())));
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    }

private:
    // When QTRY_COMPARE fails it leaves only this helper, so the calling test runs on with the
    // failure recorded. The spy is set up before open() so that it cannot miss a signal sent at
    // once.
    void openRecord() {
        QSignalSpy opened(&fixture->progress, &tonewick::progress::ProgressService::opened);
        fixture->progress.open(recordPath);
        QTRY_COMPARE(opened.count(), 1);
    }

    void show(QWidget& window) {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Where the output's messages and the finished runs stood before an action.
    struct Listening {
        std::size_t from;
        int finishedBefore;
    };
    Listening listen() const { return {fixture->log->messages().size(), finishedRuns()}; }
    // Counts the ends whose second signal argument is true. Others are passed over, so heard()
    // goes on waiting when a run ends with false there.
    int finishedRuns() const {
        int finished = 0;
        for (const QList<QVariant>& end : *ended) {
            finished += end.at(1).toBool() ? 1 : 0;
        }
        return finished;
    }
    // What the output was sent since @p listening until the next run finished, decoded at
    // whatever pitch it sounded.
    std::string heard(const Listening& listening, int tickMs) {
        // The macro contains a bare return, which would not compile in a function that returns a
        // string; the lambda takes it in.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(finishedRuns() > listening.finishedBefore, 10000); }();
        std::vector<RecordedMessage> notes;
        for (RecordedMessage message : messagesFrom(fixture->log->messages(), listening.from)) {
            // Status 0x90 is a Note On, whatever the channel in the low four bits, and in MIDI one
            // with velocity 0 ends a note. Each is rewritten to the fixed kNoteOn or kNoteOff, so
            // that the decoder sees the same two values at every pitch: 0x00403C90 has velocity
            // 0x40 and becomes kNoteOn, 0x00003C90 has velocity 0 and becomes kNoteOff.
            if ((message.message & 0xF0) == 0x90) {
                message.message = (message.message >> 16) != 0 ? kNoteOn : kNoteOff;
                notes.push_back(message);
            }
        }
        return NoteDecoder(tickMs, kAlphabet).decode(notes);
    }
    // The notes of the Note Ons sent since message @p from.
    std::set<int> notesOn(std::size_t from) const {
        std::set<int> notes;
        for (const RecordedMessage& message : messagesFrom(fixture->log->messages(), from)) {
            // The note number sits in bits 8 to 14, so 0x00403C90 gives 0x3C, which is 60.
            // Messages with velocity 0 are left out because they end a note.
            if ((message.message & 0xF0) == 0x90 && (message.message >> 16) != 0) {
                notes.insert(static_cast<int>((message.message >> 8) & 0x7F));
            }
        }
        return notes;
    }

    tonewick::progress::ProgressFigures loadFigures(const QString& drill) {
        QSignalSpy loaded(&fixture->progress, &tonewick::progress::ProgressService::figuresLoaded);
        // A day on either side of today keeps the data within the period even if midnight passes
        // between the drill and this call.
        fixture->progress.requestFigures(
            {QDate::currentDate().addDays(-1), QDate::currentDate().addDays(1), drill});
        [&] { QTRY_COMPARE(loaded.count(), 1); }();
        return loaded.at(0).at(0).value<tonewick::progress::ProgressFigures>();
    }

    std::optional<tonewick::test::TempFolder> folder;
    QString recordPath;
    std::optional<MainWindowFixture> fixture;
    std::optional<QSignalSpy> ended;
};

TONEWICK_WIDGET_TEST_MAIN(DrillWindowsTest)

#include "drill_windows_test.moc"
