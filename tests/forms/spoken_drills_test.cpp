// The drills saying their answers, through the real windows: the Morse on the main window's
// recording output (no MIDI port could carry a voice), the voice through a private PulseAudio
// server recorded from its null sink. Nothing sounds over the voice; Escape stops it.
#include "main_window_fixture.h"
#include "support/pulse_server.h"
#include "test_main.h"
#include "tone_analysis.h"

#include "course/koch_course.h"
#include "forms/lessons_window.h"
#include "forms/recognition_window.h"
#include "forms/sprint_window.h"
#include "speech/speech_synth.h"
#include "speech/spoken_answers.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>

#include <chrono>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;
using tonewick::settings::DrillSpeech;
using tonewick::speech::SpokenAnswers;

constexpr int kWaitMs = 15000;

// From the first sample louder than a whisper to the last, in seconds.
double spokenSeconds(const std::vector<float>& samples, double rate) {
    const auto loud = [](float sample) { return std::abs(sample) > 0.02F; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
    return first == samples.end()
               ? 0.0
               : double((samples.rend() - last) - (first - samples.begin())) / rate;
}

// What espeak-ng says for @p text, measured the same way.
double saidSeconds(const std::string& text) {
    const tonewick::speech::SpeechResult said = tonewick::speech::SpeechSynth::speak(text, {});
    return spokenSeconds(said.clip.samples, said.clip.sampleRate);
}

} // namespace

class SpokenDrillsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        server.emplace();
        QVERIFY2(server->start(), qPrintable(server->failure()));
        fixture.emplace();
        voiceEnds.clear();
        QObject::connect(&fixture->windows->spokenAnswers(), &SpokenAnswers::ended,
                         [this](tonewick::speech::SpeechId, bool finished) {
                             voiceEnds.push_back({Clock::now(), finished});
                         });
        fixture->form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture->form1));
        fixture->form1->TrackBar1()->setValue(10);
    }
    void cleanup() {
        fixture.reset();
        server.reset();
    }

    // A wrong key: the voice says the character, and only then does its Morse sound again.
    void recognitionSpeaksTheCharacterAfterAMiss() {
        speakAnswers(DrillSpeech::AfterMiss);
        auto& window = startRecognition();
        const char asked = window.drill()->current();
        const std::size_t before = fixture->log->messages().size();
        QTest::keyClick(window.focusWidget(), wrongKeyFor(asked));
        QTRY_COMPARE_WITH_TIMEOUT(voiceEnds.size(), std::size_t{1}, kWaitMs);
        QVERIFY(voiceEnds[0].finished);
        QTRY_VERIFY_WITH_TIMEOUT(firstNoteOnSince(before).has_value(), kWaitMs);
        QVERIFY2(*firstNoteOnSince(before) >= voiceEnds[0].at, "the Morse sounded over the voice");
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
        QTest::qWait(300);
        const std::vector<float> heard = server->stopRecording();
        // "Kilo" or "Mike", as espeak-ng says it, whole: the recording holds the voice alone.
        const std::string word(tonewick::speech::phoneticWord(asked));
        QVERIFY(tonewick::analysis::rms(heard) > 0.005);
        QCOMPARE_GE(spokenSeconds(heard, 48000.0), saidSeconds(word) - 0.08);
        QCOMPARE_LE(spokenSeconds(heard, 48000.0), saidSeconds(word) + 0.08);
    }

    // Escape while the voice speaks stops it and the drill; nothing sounds after.
    void escapeStopsTheVoice() {
        speakAnswers(DrillSpeech::AfterMiss);
        auto& window = startRecognition();
        const char asked = window.drill()->current();
        QTest::keyClick(window.focusWidget(), wrongKeyFor(asked));
        QTest::qWait(250); // the voice has begun
        const std::size_t before = fixture->log->messages().size();
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
        QVERIFY(!window.isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(voiceEnds.size(), std::size_t{1}, kWaitMs);
        QVERIFY(!voiceEnds[0].finished);
        QTest::qWait(500);
        QVERIFY(!firstNoteOnSince(before).has_value());
        const double heard = spokenSeconds(server->stopRecording(), 48000.0);
        const std::string word(tonewick::speech::phoneticWord(asked));
        QCOMPARE_LT(heard, saidSeconds(word) - 0.15);
    }

    // The main window's Stop stops the voice as it stops any Morse, and the drill with it.
    void theMainWindowsStopStopsTheVoice() {
        speakAnswers(DrillSpeech::AfterMiss);
        auto& window = startRecognition();
        QTest::keyClick(window.focusWidget(), wrongKeyFor(window.drill()->current()));
        QTest::qWait(250);
        fixture->form1->Button5()->click();
        QTRY_COMPARE_WITH_TIMEOUT(voiceEnds.size(), std::size_t{1}, kWaitMs);
        QVERIFY(!voiceEnds[0].finished);
        QVERIFY(!window.isRunning());
    }

    // Always: every item answered is said, and the next one sounds only after the voice.
    void sprintSaysEachItemBeforeTheNext() {
        speakAnswers(DrillSpeech::Always);
        auto& sprint = fixture->windows->sprint();
        sprint.findChild<QSpinBox*>("speedBox")->setValue(40);
        show(sprint);
        QTest::keyClick(sprint.focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(sprint.attempt().has_value());
        for (std::size_t item = 0; item < 2; ++item) {
            const std::size_t before = fixture->log->messages().size();
            QTest::keyClicks(sprint.focusWidget(), QStringLiteral("x"));
            QTest::keyClick(sprint.focusWidget(), Qt::Key_Return);
            QTRY_COMPARE_WITH_TIMEOUT(voiceEnds.size(), item + 1, kWaitMs);
            const auto next = [&] { return firstNoteOnSince(before); };
            QTRY_VERIFY_WITH_TIMEOUT(next().has_value(), kWaitMs);
            QVERIFY2(*next() >= voiceEnds[item].at, "the next item sounded over the voice");
        }
        QTest::keyClick(sprint.focusWidget(), Qt::Key_Escape);
        QVERIFY(spokenSeconds(server->stopRecording(), 48000.0) > 1.0);
    }

    // Always: a lesson's run sounds group by group, each said after it; all of it counts.
    void lessonsSayEachGroupAfterIt() {
        speakAnswers(DrillSpeech::Always);
        auto& lessons = fixture->windows->lessons();
        lessons.setMinuteLength(std::chrono::milliseconds(1500));
        lessons.findChild<QComboBox*>("groupLengthBox")->setCurrentIndex(1); // groups of two
        show(lessons);
        lessons.findChild<QPushButton*>("startButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(lessons.run().has_value() && lessons.run()->isComplete() &&
                                     !lessons.findChild<QPushButton*>("stopButton")->isEnabled(),
                                 4 * kWaitMs);
        QCOMPARE(voiceEnds.size(), lessons.run()->groups().size());
        for (const auto& end : voiceEnds) {
            QVERIFY(end.finished);
        }
    }

    // After a miss only: the run plays as ever, and a check sounds each group copied wrong
    // again, said after it; the groups copied right are not.
    void lessonsSayTheMissedGroupsAfterACheck() {
        speakAnswers(DrillSpeech::AfterMiss);
        auto& lessons = fixture->windows->lessons();
        lessons.setMinuteLength(std::chrono::milliseconds(1500));
        lessons.findChild<QComboBox*>("groupLengthBox")->setCurrentIndex(1);
        show(lessons);
        lessons.findChild<QPushButton*>("startButton")->click();
        auto* stop = lessons.findChild<QPushButton*>("stopButton");
        QTRY_VERIFY_WITH_TIMEOUT(lessons.run().has_value() && lessons.run()->isComplete() &&
                                     !stop->isEnabled(),
                                 4 * kWaitMs);
        QVERIFY(voiceEnds.empty());
        const auto& groups = lessons.run()->groups();
        QVERIFY(groups.size() >= 2);
        auto* copy = lessons.findChild<QLineEdit*>("copyEdit");
        copy->setText(QString::fromStdString(groups.front()));
        lessons.findChild<QPushButton*>("checkButton")->click();
        QVERIFY(stop->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!stop->isEnabled(), 4 * kWaitMs);
        QCOMPARE(voiceEnds.size(), groups.size() - 1);
    }

private:
    struct VoiceEnd {
        Clock::time_point at;
        bool finished;
    };

    void speakAnswers(DrillSpeech drills) {
        auto settings = fixture->form1->userSettings();
        settings.speech.drills = drills;
        fixture->form1->applyUserSettings(settings);
    }

    void show(QWidget& window) {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    RecognitionWindow& startRecognition() {
        auto& window = fixture->windows->recognition();
        window.findChild<QDoubleSpinBox*>("answerWindowBox")->setValue(3.0);
        show(window);
        QSignalSpy ended(fixture->session.get(), &tonewick::session::PlaybackSession::runEnded);
        QTest::keyClick(window.focusWidget(), Qt::Key_Return);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(ended.count() >= 1, kWaitMs); }();
        return window;
    }

    // A key of the lesson's characters that is not @p asked.
    static char wrongKeyFor(char asked) {
        const std::string unlocked = tonewick::course::lessonCharacters(1);
        return unlocked[0] == asked ? unlocked[1] : unlocked[0];
    }

    std::optional<Clock::time_point> firstNoteOnSince(std::size_t from) const {
        const auto messages = fixture->log->messages();
        for (std::size_t i = from; i < messages.size(); ++i) {
            if ((messages[i].message & 0xF0) == 0x90 && (messages[i].message >> 16) != 0) {
                return messages[i].sentAt;
            }
        }
        return std::nullopt;
    }

    std::optional<tonewick::testing::PulseServer> server;
    std::optional<MainWindowFixture> fixture;
    std::vector<VoiceEnd> voiceEnds;
};

TONEWICK_WIDGET_TEST_MAIN(SpokenDrillsTest)

#include "spoken_drills_test.moc"
