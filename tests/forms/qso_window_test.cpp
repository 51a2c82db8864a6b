// The QSO window on a recording output, the learner's overs keyed on the keyboard's paddle
// keys with exact times on the offscreen platform: the partner answers what the keying service
// decoded, its overs sound at a pitch of their own, and the checks go into a real record.
#include "support/temp_folder.h"

#include "forms/partner_voice.h"
#include "forms/qso_window.h"
#include "keying/keying_service.h"
#include "morse/morse_table.h"
#include "playback/playback_engine.h"
#include "playback/recording_output.h"
#include "progress/progress_service.h"
#include "sending/morse_decoder.h"
#include "session/playback_session.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

namespace {

using namespace tonewick;
using namespace std::chrono_literals;
using sending::Time;

constexpr int kWaitMs = 30000;
constexpr double kWpm = 25.0;
const int kLearnerNote = playback::SoundSettings{}.note;

std::uint8_t noteOf(std::uint32_t message) {
    return static_cast<std::uint8_t>(message >> 8);
}

bool isNoteOn(std::uint32_t message) {
    return (message & 0xF0) == 0x90 && (message >> 16 & 0x7F) > 0;
}

bool isNoteOff(std::uint32_t message) {
    return (message & 0xF0) == 0x80 || ((message & 0xF0) == 0x90 && (message >> 16 & 0x7F) == 0);
}

class QsoWindowTest : public ::testing::Test {
protected:
    QsoWindowTest()
        : log(std::make_shared<playback::MessageLog>(1 << 16)),
          engine(std::make_unique<playback::RecordingOutput>(log)), session(engine),
          keying(engine) {
        QSignalSpy opened(&record, &progress::ProgressService::opened);
        record.open(QString::fromStdString((folder.path() / "progress.sqlite").string()));
        EXPECT_TRUE(opened.wait(kWaitMs));
    }

    void makeWindow(std::vector<std::string> dataFolders = {TONEWICK_DATA_FOLDER}) {
        // The user's sound with the note moved: the partner's pitch as the session plays it.
        auto shift = [this](int semitones) {
            playback::SoundSettings sound;
            sound.note = kLearnerNote + semitones;
            engine.setSound(sound);
        };
        auto voice =
            std::make_unique<forms::SessionPartnerVoice>(session, shift, [] { return 600.0; });
        window =
            std::make_unique<QsoWindow>(session, keying, std::move(voice), std::move(dataFolders));
        QSignalSpy read(window.get(), &QsoWindow::dataRead);
        ASSERT_TRUE(read.wait(kWaitMs));
        QObject::connect(
            window.get(), &QsoWindow::qsoChecked, &record,
            [this](const progress::QsoRecord& qso) { record.storeQsoFrom(qso, nullptr); });
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    template <typename T> T* child(const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    void choose(int mode, int lead, int level = 0) {
        child<QComboBox>("kindBox")->setCurrentIndex(0); // Ragchew
        child<QComboBox>("modeBox")->setCurrentIndex(mode);
        child<QComboBox>("leadBox")->setCurrentIndex(lead);
        child<QComboBox>("levelBox")->setCurrentIndex(level);
        child<QComboBox>("keyBox")->setCurrentIndex(2); // Iambic B
        child<QSpinBox>("speedBox")->setValue(static_cast<int>(kWpm));
    }

    // A paddle as the window system delivers it, to the widget with the focus.
    void paddle(bool dah, bool pressed) {
        QKeyEvent event(pressed ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Control,
                        Qt::NoModifier, dah ? 105 : 37, dah ? 0xffe4 : 0xffe3, 0);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }

    // The learner keys @p text on the paddles. Each element's paddle closes half a unit before
    // the keyer decides what follows and opens half a unit into the element it brought, and a
    // character's first paddle closes at its ideal time: the keyer times every element, so
    // the test's waits may be late by a good part of a unit. Meanwhile the window runs on, as
    // it does while a learner keys: the keyed edges reach the keying service as they are made.
    void keyByPaddles(const std::string& text) {
        struct Edge {
            Time at;
            bool dah;
            bool pressed;
        };
        std::vector<Edge> edges;
        const Time unit = sending::unitAt(kWpm);
        Time t = sending::steadyNow() + 100ms;
        for (const char c : text) {
            if (c == ' ') {
                t += 4 * unit;
                continue;
            }
            const std::string code = morse::codeFor(static_cast<unsigned char>(c));
            for (std::size_t e = 0; e < code.size(); ++e) {
                const bool dah = code[e] == '-';
                if (e == 0) {
                    edges.push_back({t, dah, true});
                    edges.push_back({t + unit / 2, dah, false});
                }
                const Time decided = t + (dah ? 3 : 1) * unit + unit;
                if (e + 1 < code.size()) {
                    const bool next = code[e + 1] == '-';
                    edges.push_back({decided - unit / 2, next, true});
                    edges.push_back({decided + unit / 2, next, false});
                }
                t = decided;
            }
            t += 2 * unit;
        }
        std::ranges::stable_sort(edges, {}, &Edge::at);
        for (const Edge& edge : edges) {
            while (sending::steadyNow() < edge.at) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                if (edge.at - sending::steadyNow() > 2ms) {
                    std::this_thread::sleep_for(1ms);
                }
            }
            paddle(edge.dah, edge.pressed);
        }
    }

    // What the partner sent since @p from, once it has sent something more.
    const pileup::Transmission& nextFromPartner(std::size_t from) {
        const bool sent = QTest::qWaitFor(
            [&] {
                const auto& onAir = window->onAir();
                return std::any_of(onAir.begin() + static_cast<std::ptrdiff_t>(from), onAir.end(),
                                   [&](const pileup::Transmission& t) {
                                       return t.station == window->partner()->partnerStation().id();
                                   });
            },
            kWaitMs);
        EXPECT_TRUE(sent) << "the partner sent nothing";
        const auto& onAir = window->onAir();
        const auto found =
            std::find_if(onAir.begin() + static_cast<std::ptrdiff_t>(from), onAir.end(),
                         [&](const pileup::Transmission& t) {
                             return t.station == window->partner()->partnerStation().id();
                         });
        static const pileup::Transmission kNone;
        return found == onAir.end() ? kNone : *found;
    }

    // The notes played at @p note from @p since on, read back as Morse.
    std::string decodedAt(int note, std::chrono::steady_clock::time_point since, double wpm) {
        sending::MorseDecoder decoder(wpm);
        for (const playback::RecordedMessage& m : log->messages()) {
            if (m.sentAt >= since && noteOf(m.message) == note &&
                (isNoteOn(m.message) || isNoteOff(m.message))) {
                decoder.add({isNoteOn(m.message),
                             std::chrono::duration_cast<Time>(m.sentAt.time_since_epoch())});
            }
        }
        decoder.finish();
        return QString::fromStdString(decoder.text()).trimmed().toStdString();
    }

    test::TempFolder folder;
    std::shared_ptr<playback::MessageLog> log;
    playback::PlaybackEngine engine;
    session::PlaybackSession session;
    keying::KeyingService keying;
    progress::ProgressService record;
    std::unique_ptr<QsoWindow> window;
};

bool holds(const std::string& text, const std::string& words) {
    return (" " + text + " ").find(" " + words + " ") != std::string::npos;
}

// A whole ragchew from the learner's CQ, every over keyed on the paddles: the partner answers
// at a pitch of its own, its replies carry the name and the town as they were keyed, and the
// check keeps the QSO in the record.
TEST_F(QsoWindowTest, AWholeRagchewKeyedOnThePaddles) {
    makeWindow();
    choose(0, 1);
    window->startQso();
    ASSERT_TRUE(window->running());
    const auto cqSent = std::chrono::steady_clock::now();
    keyByPaddles("CQ CQ DE W1TW K");
    const pileup::Transmission answer = nextFromPartner(0);
    const std::string partner = window->partner()->partner().call;
    EXPECT_TRUE(holds(answer.text, "W1TW DE " + partner)) << answer.text;
    // Heard whole, at its own pitch: the notes of its over read back as its text.
    QSignalSpy sent(window.get(), &QsoWindow::qsoChecked);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return sending::steadyNow() > answer.end + 500ms; }, kWaitMs));
    const int partnerNote = [&] {
        for (const playback::RecordedMessage& m : log->messages()) {
            if (m.sentAt > cqSent && isNoteOn(m.message) && noteOf(m.message) != kLearnerNote) {
                return static_cast<int>(noteOf(m.message));
            }
        }
        return 0;
    }();
    ASSERT_NE(partnerNote, 0) << "no note at another pitch";
    EXPECT_EQ(decodedAt(partnerNote, cqSent, answer.voice.speed.characterWpm), answer.text);

    child<QLineEdit>("overEdit")
        ->setText(
            QStringLiteral("%1 DE W1TW UR RST 579 NAME BOB QTH RENO NV K").arg(partner.c_str()));
    keyByPaddles(partner + " DE W1TW UR RST 579 NAME BOB QTH RENO NV K");
    const std::size_t afterInfo = window->onAir().size();
    const pileup::Transmission first = nextFromPartner(afterInfo);
    EXPECT_TRUE(holds(first.text, window->partner()->partner().facts.at("name"))) << first.text;
    keyByPaddles("RIG K3 ANT DIPOLE BK");
    const pileup::Transmission second = nextFromPartner(window->onAir().size());
    EXPECT_TRUE(holds(second.text, "BOB")) << second.text;
    EXPECT_TRUE(holds(second.text, "RENO NV")) << second.text;
    keyByPaddles("TNX 73 K");
    const pileup::Transmission last = nextFromPartner(window->onAir().size());
    EXPECT_TRUE(holds(last.text, "73")) << last.text;
    // The learner's last word, over the partner's last over, ends the QSO.
    keyByPaddles("TU SK");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->running(); }, kWaitMs));
    EXPECT_TRUE(child<QLabel>("statusLabel")->text().startsWith(QStringLiteral("The QSO is over")));
    EXPECT_TRUE(window->partner()->complete());
    EXPECT_EQ(window->partner()->learnerCall(), "W1TW");

    child<QLineEdit>("firstCallEdit")->setText(QString::fromStdString(partner));
    child<QLineEdit>("firstNameEdit")
        ->setText(QString::fromStdString(window->partner()->partner().facts.at("name")));
    QSignalSpy stored(&record, &progress::ProgressService::qsoStored);
    child<QPushButton>("checkButton")->click();
    ASSERT_EQ(sent.count(), 1);
    const auto qso = sent.at(0).at(0).value<progress::QsoRecord>();
    EXPECT_TRUE(qso.complete);
    EXPECT_EQ(qso.learnerOvers, 5);
    ASSERT_TRUE(qso.sendingPercent.has_value());
    EXPECT_DOUBLE_EQ(*qso.sendingPercent, 100.0);
    ASSERT_TRUE(qso.fistScore.has_value());
    EXPECT_GT(qso.fieldsRight, 1);
    const QString result = child<QTextBrowser>("resultView")->accessibleDescription();
    EXPECT_TRUE(result.contains(QStringLiteral("Name: sent"))) << result.toStdString();
    EXPECT_TRUE(result.contains(QStringLiteral("Fist score"))) << result.toStdString();
    ASSERT_TRUE(stored.wait(kWaitMs));
    EXPECT_TRUE(stored.at(0).at(0).toBool());
}

// An over keyed without the name is answered with a request for it; Escape stops the QSO,
// and its check says which fields the learner logged wrong.
TEST_F(QsoWindowTest, AnOverKeyedWithoutTheNameBringsRptName) {
    makeWindow();
    choose(0, 0);
    window->startQso();
    const pileup::Transmission cq = nextFromPartner(0);
    EXPECT_TRUE(holds(cq.text, "CQ")) << cq.text;
    const std::string partner = window->partner()->partner().call;
    ASSERT_TRUE(QTest::qWaitFor([&] { return sending::steadyNow() > cq.end; }, kWaitMs));
    keyByPaddles(partner + " DE W1TW K");
    const pileup::Transmission first = nextFromPartner(1);

    keyByPaddles("UR RST 579 QTH RENO NV K");
    const pileup::Transmission asked = nextFromPartner(window->onAir().size());
    EXPECT_TRUE(holds(asked.text, "PSE RPT NAME")) << asked.text;
    EXPECT_NE(asked.text, first.text);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->running());
    EXPECT_TRUE(window->isVisible());
    child<QLineEdit>("firstCallEdit")->setText(QStringLiteral("X1XX"));
    QSignalSpy sent(window.get(), &QsoWindow::qsoChecked);
    child<QPushButton>("checkButton")->click();
    ASSERT_EQ(sent.count(), 1);
    EXPECT_FALSE(sent.at(0).at(0).value<progress::QsoRecord>().complete);
    EXPECT_TRUE(child<QTextBrowser>("resultView")
                    ->accessibleDescription()
                    .contains(QStringLiteral("Call: sent %1, you logged X1XX, wrong.")
                                  .arg(QString::fromStdString(partner))));
}

// A QSO to copy: two stations at two pitches; the field check marks a wrong name wrong and a
// right call right, as far as the QSO went.
TEST_F(QsoWindowTest, TheFieldCheckOfAQsoToCopyMarksAWrongNameWrong) {
    makeWindow();
    choose(1, 0);
    child<QSpinBox>("speedBox")->setValue(40);
    window->startQso();
    const auto started = std::chrono::steady_clock::now();
    // The calling station's first over gives its name.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->onAir().size() >= 3; }, 60000));
    const qso::CopyQso& qso = *window->copyQso();
    std::set<int> notes;
    for (const playback::RecordedMessage& m : log->messages()) {
        if (isNoteOn(m.message)) {
            notes.insert(noteOf(m.message));
        }
    }
    EXPECT_GE(notes.size(), 2U) << "two stations at two pitches";
    // The CQ, heard whole before the answer to it, reads back as sent from its note.
    const pileup::Transmission& cq = window->onAir().front();
    int cqNote = 0;
    for (const playback::RecordedMessage& m : log->messages()) {
        if (m.sentAt > started && isNoteOn(m.message)) {
            cqNote = noteOf(m.message);
            break;
        }
    }
    EXPECT_EQ(decodedAt(cqNote, started, cq.voice.speed.characterWpm).substr(0, cq.text.size()),
              cq.text);
    child<QLineEdit>("firstCallEdit")->setText(QString::fromStdString(qso.calling.call).toLower());
    child<QLineEdit>("firstNameEdit")->setText(QStringLiteral("ZZTOP"));
    QSignalSpy sent(window.get(), &QsoWindow::qsoChecked);
    child<QPushButton>("checkButton")->click();
    ASSERT_EQ(sent.count(), 1);
    const QString result = child<QTextBrowser>("resultView")->accessibleDescription();
    const QString name = QString::fromStdString(qso.calling.facts.at("name"));
    EXPECT_TRUE(
        result.contains(QStringLiteral("Name: sent %1, you logged ZZTOP, wrong.").arg(name)))
        << result.toStdString();
    EXPECT_TRUE(result.contains(QStringLiteral("Call: sent %1, you logged %2, right.")
                                    .arg(QString::fromStdString(qso.calling.call),
                                         QString::fromStdString(qso.calling.call).toLower())))
        << result.toStdString();
    EXPECT_TRUE(sent.at(0).at(0).value<progress::QsoRecord>().copying);
}

// For those who practise copying only: an over typed is keyed by the program at the
// learner's speed, and the partner answers it as keyed.
TEST_F(QsoWindowTest, ATypedOverIsKeyedByTheProgramAndAnswered) {
    makeWindow();
    choose(0, 1);
    window->startQso();
    auto* over = child<QLineEdit>("overEdit");
    over->setFocus();
    QTest::keyClicks(over, QStringLiteral("cq cq de w1tw k"));
    QTest::keyClick(over, Qt::Key_Return);
    EXPECT_TRUE(over->text().isEmpty());
    const pileup::Transmission answer = nextFromPartner(0);
    EXPECT_TRUE(holds(answer.text, "W1TW DE " + window->partner()->partner().call)) << answer.text;
    ASSERT_EQ(window->partner()->heard().size(), 1U);
    EXPECT_EQ(window->partner()->heard()[0].over.text, "CQ CQ DE W1TW K");
}

// Without its data the window says which file is missing, and no QSO starts.
TEST_F(QsoWindowTest, AMissingDataFileIsSaidAndNoQsoStarts) {
    const test::TempFolder data;
    for (const char* name :
         {"qso_kinds.txt", "qso_qths.txt", "qso_station.txt", "names.txt", "prefixes.txt"}) {
        std::ifstream file(std::string(TONEWICK_DATA_FOLDER) + "/" + name);
        data.write(name, std::string(std::istreambuf_iterator<char>(file), {}));
    }
    makeWindow({data.path().string()});
    EXPECT_FALSE(window->ready());
    EXPECT_FALSE(child<QPushButton>("startButton")->isEnabled());
    EXPECT_TRUE(child<QLabel>("statusLabel")->text().contains(QStringLiteral("qso_phrases.txt")));
    window->startQso();
    EXPECT_FALSE(window->running());
}

} // namespace
