// The Sending window on a recording output, driven by timed key events on the offscreen
// platform: what is keyed sounds, is decoded, and its check is kept in a real record.
#include "support/temp_folder.h"

#include "forms/sending_window.h"
#include "playback/playback_engine.h"
#include "playback/recording_output.h"
#include "progress/progress_service.h"
#include "session/playback_session.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace tonewick;
// A ceiling, not a delay: a wait returns as soon as its condition holds, so only a failing run
// takes this long.
constexpr int kWaitMs = 10000;
constexpr std::uint32_t kNoteOff = 0x003C90;

class SendingWindowTest : public ::testing::Test {
protected:
    SendingWindowTest()
        : log(std::make_shared<playback::MessageLog>(1024)),
          engine(std::make_unique<playback::RecordingOutput>(log)), session(engine),
          window(session, [] { return std::string("KMKMK"); }) {
        QSignalSpy opened(&record, &progress::ProgressService::opened);
        record.open(QString::fromStdString((folder.path() / "progress.sqlite").string()));
        EXPECT_TRUE(opened.wait(kWaitMs));
        QObject::connect(&window, &SendingWindow::sendingChecked, &record,
                         &progress::ProgressService::storeCheck);
        // At 1200 ms divided by the words a minute, a dit and the gap inside a letter last 100 ms,
        // a dah and a letter gap 300 ms, a word gap 700 ms.
        window.findChild<QSpinBox*>()->setValue(12); // a unit of 100 ms
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // A key as the window system delivers it, to the widget with the focus.
    void key(QEvent::Type type, int qtKey, quint32 scanCode, quint32 keySym,
             bool autoRepeat = false) {
        // Both Control keys share Qt::Key_Control, so the scan code and key symbol are what tells
        // left from right.
        QKeyEvent event(type, qtKey, Qt::NoModifier, scanCode, keySym, 0, QString(), autoRepeat);
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QApplication::sendEvent(target, &event);
    }
    void tap(int qtKey, quint32 scanCode, quint32 keySym, int holdMs) {
        key(QEvent::KeyPress, qtKey, scanCode, keySym);
        QTest::qWait(holdMs);
        key(QEvent::KeyRelease, qtKey, scanCode, keySym);
    }
    void space(int holdMs) { tap(Qt::Key_Space, 65, 0x20, holdMs); }

    // Members are destroyed in reverse order: the window goes before the session it was given, and
    // the folder outlasts the record whose database lies in it.
    test::TempFolder folder;
    std::shared_ptr<playback::MessageLog> log;
    playback::PlaybackEngine engine;
    session::PlaybackSession session;
    progress::ProgressService record;
    SendingWindow window;
};

TEST_F(SendingWindowTest, AStraightKeySendingIsDecodedCheckedAndKept) {
    window.findChild<QLineEdit*>()->setText(QStringLiteral("TE"));
    window.startTry();
    space(300); // T
    // 350 ms is 3.5 units: past the 3 that part letters, short of the 7 that part words, so T and
    // E are two letters of one word.
    QTest::qWait(350);
    space(100); // E
    // The trailing space comes only after more silence; waiting for it lets the word end before
    // Return is pressed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.decodedText() == "TE "; }, kWaitMs))
        << window.decodedText().toStdString();
    QSignalSpy stored(&record, &progress::ProgressService::checkStored);
    QSignalSpy checked(&window, &SendingWindow::sendingChecked);
    key(QEvent::KeyPress, Qt::Key_Return, 36, 0xff0d);
    // The check is emitted before sendEvent returns, so it is counted without waiting; the answer
    // from the record comes later, through the event loop.
    ASSERT_EQ(checked.count(), 1);
    const auto check = checked.at(0).at(0).value<progress::CheckRecord>();
    EXPECT_EQ(check.drill, progress::kSendingDrill);
    ASSERT_EQ(check.chars.size(), 2U);
    EXPECT_EQ(check.chars[0].mark, copy::Mark::Right);
    EXPECT_EQ(check.chars[1].mark, copy::Mark::Right);
    ASSERT_TRUE(check.fist.has_value());
    EXPECT_GT(check.fist->score, 0);
    ASSERT_TRUE(stored.wait(kWaitMs));
    EXPECT_TRUE(stored.at(0).at(0).toBool());
    EXPECT_FALSE(window.tryRunning());
}

TEST_F(SendingWindowTest, LeftAndRightControlAreTheTwoPaddlesAndRepeatsAreIgnored) {
    window.findChild<QComboBox*>()->setCurrentIndex(2); // Iambic B
    window.startTry();
    key(QEvent::KeyPress, Qt::Key_Control, 105, 0xffe4); // right: dah
    // The repeats span about 60 ms, inside the first dah of 300 ms. Taken as new presses, they
    // could add dahs and the text would not be TE.
    for (int i = 0; i < 3; ++i) {
        QTest::qWait(20);
        key(QEvent::KeyPress, Qt::Key_Control, 105, 0xffe4, true);
    }
    key(QEvent::KeyRelease, Qt::Key_Control, 105, 0xffe4);
    // The dah has about 240 ms left at the release, so some 460 ms of silence follow: 4.6 units, a
    // letter gap but no word gap.
    QTest::qWait(700);
    tap(Qt::Key_Control, 37, 0xffe3, 30); // left: dit
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.decodedText() == "TE "; }, kWaitMs))
        << window.decodedText().toStdString();
    window.stopTry();
}

TEST_F(SendingWindowTest, LeavingTheWindowReleasesAHeldKey) {
    window.startTry();
    key(QEvent::KeyPress, Qt::Key_Space, 65, 0x20);
    // The note must sound first, or the note-off awaited below could be one from before the key
    // went down.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log->values().back() == 0x403C90U; }, kWaitMs));
    QWidget other;
    other.show();
    // No key release is sent, so the note-off has to come from the window losing activation; the
    // try itself goes on.
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log->values().back() == kNoteOff; }, kWaitMs));
    EXPECT_TRUE(window.tryRunning());
}

} // namespace

// Test discovery runs the program without the test's environment: windows stay offscreen.
int main(int argc, char** argv) {
    // Must come before QApplication is built, which picks its platform then; a value already set
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
