// The QSO window on a JACK server of the test's own, the learner's overs keyed on the
// keyboard's paddle keys with exact times on the offscreen platform: the partner answers what
// the keying service decoded, each station's overs are read back from its own MIDI channel as
// a JACK port receives them, and the checks go into a real record.
#include "jack_window_rig.h"
#include "support/jack_midi_recorder.h"
#include "support/jack_server.h"
#include "support/midi_channel_text.h"
#include "support/paddle_keys.h"
#include "support/temp_folder.h"

#include "forms/partner_voice.h"
#include "forms/qso_window.h"
#include "keying/keying_service.h"
#include "morse/morse_table.h"
#include "playback/jack_midi_output.h"
#include "playback/playback_engine.h"
#include "progress/progress_service.h"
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
#include <map>
#include <set>
#include <thread>

namespace {

using namespace tonewick;
using namespace std::chrono_literals;
using sending::Time;
using tonewick::testing::HeardTransmission;

constexpr int kWaitMs = 30000;
constexpr double kWpm = 25.0;
constexpr double kLearnerPitchHz = 600.0;

bool isNote(const tonewick::testing::ReceivedEvent& event) {
    return event.bytes.size() == 3 && (event.bytes[0] & 0xE0) == 0x80;
}

bool isNoteOn(const tonewick::testing::ReceivedEvent& event) {
    return isNote(event) && (event.bytes[0] & 0xF0) == 0x90 && event.bytes[2] != 0;
}

int channelOf(const tonewick::testing::ReceivedEvent& event) {
    return (event.bytes[0] & 0x0F) + 1;
}

class QsoWindowTest : public ::testing::Test, protected tonewick::testing::JackWindowRig {
protected:
    void SetUp() override {
        startRig();
        ASSERT_FALSE(HasFatalFailure());
        QSignalSpy opened(&record, &progress::ProgressService::opened);
        record.open(QString::fromStdString((folder.path() / "progress.sqlite").string()));
        ASSERT_TRUE(opened.wait(kWaitMs));
    }

    void TearDown() override {
        window.reset();
        stopRig();
    }

    void makeWindow(std::vector<std::string> dataFolders = {TONEWICK_DATA_FOLDER}) {
        auto voice =
            std::make_unique<forms::StationPartnerVoice>(*session, [] { return kLearnerPitchHz; });
        window = std::make_unique<QsoWindow>(*session, *keying, std::move(voice),
                                             std::move(dataFolders));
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

    void keyByPaddles(const std::string& text) { tonewick::testing::keyByPaddles(text, kWpm); }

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

    std::size_t mark() const { return recorder->events().size(); }

    // What the stations sent on their channels (2-16) since @p from, earliest first.
    std::vector<HeardTransmission> stationsSince(std::size_t from) const {
        std::vector<HeardTransmission> heard;
        for (auto& t :
             tonewick::testing::readChannels(recorder->events(), from, recorder->sampleRate())) {
            if (t.channel != 1) {
                heard.push_back(std::move(t));
            }
        }
        std::ranges::stable_sort(heard, {}, &HeardTransmission::start);
        return heard;
    }

    // The channels whose last note event since @p from is a Note On.
    std::set<int> notesOn(std::size_t from = 0) const {
        std::map<int, bool> on;
        const auto events = recorder->events();
        for (std::size_t i = from; i < events.size(); ++i) {
            if (isNote(events[i])) {
                on[channelOf(events[i])] = isNoteOn(events[i]);
            }
        }
        std::set<int> channels;
        for (const auto& [channel, sounding] : on) {
            if (sounding) {
                channels.insert(channel);
            }
        }
        return channels;
    }

    // Waits until a station's note sounds (since @p from); its channel, or 0.
    int stationSounding(std::size_t from) const {
        int channel = 0;
        (void)QTest::qWaitFor(
            [&] {
                const auto events = recorder->events();
                for (std::size_t i = from; i < events.size(); ++i) {
                    if (isNoteOn(events[i]) && channelOf(events[i]) != 1) {
                        channel = channelOf(events[i]);
                        return true;
                    }
                }
                return false;
            },
            kWaitMs);
        return channel;
    }

    test::TempFolder folder;
    progress::ProgressService record;
    std::unique_ptr<QsoWindow> window;
};

bool holds(const std::string& text, const std::string& words) {
    return (" " + text + " ").find(" " + words + " ") != std::string::npos;
}

// A whole ragchew from the learner's CQ, every over keyed on the paddles: the partner answers
// on a station voice of its own, its replies carry the name and the town as they were keyed,
// and the check keeps the QSO in the record.
TEST_F(QsoWindowTest, AWholeRagchewKeyedOnThePaddles) {
    makeWindow();
    choose(0, 1);
    window->startQso();
    ASSERT_TRUE(window->running());
    const std::size_t cqSent = mark();
    keyByPaddles("CQ CQ DE W1TW K");
    const pileup::Transmission answer = nextFromPartner(0);
    const std::string partner = window->partner()->partner().call;
    EXPECT_TRUE(holds(answer.text, "W1TW DE " + partner)) << answer.text;
    // Heard whole on a channel of its own: the notes of its over read back as its text.
    QSignalSpy sent(window.get(), &QsoWindow::qsoChecked);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return sending::steadyNow() > answer.end + 500ms; }, kWaitMs));
    const auto heard = stationsSince(cqSent);
    ASSERT_FALSE(heard.empty()) << "nothing on the stations' channels";
    EXPECT_EQ(heard.front().text, answer.text);
    EXPECT_TRUE(notesOn().empty());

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

// What cuts a partner's over on the air: the learner's Stop, Escape, closing the window, or
// the learner's key going down over it (break-in, and the QSO goes on).
enum class Cut { StopButton, Escape, Closing, KeyDown };

class QsoWindowCut : public QsoWindowTest, public ::testing::WithParamInterface<Cut> {};

// The cut ends the station's note on the port at once, and the over is heard only in part.
TEST_P(QsoWindowCut, EndsThePartnersNoteOnThePort) {
    makeWindow();
    choose(0, 0); // the partner calls CQ
    const std::size_t started = mark();
    window->startQso();
    const pileup::Transmission cq = nextFromPartner(0);
    const int channel = stationSounding(started);
    ASSERT_GE(channel, 2) << "the partner's over sounds on a station's channel";
    QTest::qWait(300);
    ASSERT_LT(sending::steadyNow() + 1s, cq.end) << "the CQ is long enough to be cut";
    switch (GetParam()) {
    case Cut::StopButton:
        child<QPushButton>("stopButton")->click();
        break;
    case Cut::Escape:
        QTest::keyClick(window.get(), Qt::Key_Escape);
        break;
    case Cut::Closing:
        window->close();
        break;
    case Cut::KeyDown:
        tonewick::testing::paddle(false, true);
        QTest::qWait(20);
        tonewick::testing::paddle(false, false);
        break;
    }
    const std::size_t cut = mark();
    QTest::qWait(400);
    EXPECT_EQ(notesOn().count(channel), 0U) << "a note left on on channel " << channel;
    // Nothing of the over after the cut but, at most, the end of the element it fell in.
    const auto events = recorder->events();
    const auto notesAfter =
        std::count_if(events.begin() + static_cast<std::ptrdiff_t>(cut), events.end(),
                      [&](const auto& e) { return isNoteOn(e) && channelOf(e) == channel; });
    EXPECT_LE(notesAfter, 1) << "the over went on after the cut";
    const auto heard = stationsSince(started);
    ASSERT_FALSE(heard.empty());
    EXPECT_LT(heard.front().text.size(), cq.text.size()) << heard.front().text;
    EXPECT_EQ(window->running(), GetParam() == Cut::KeyDown);
}

std::string cutName(const ::testing::TestParamInfo<Cut>& info) {
    static const std::map<Cut, std::string> kNames{{Cut::StopButton, "StopButton"},
                                                   {Cut::Escape, "Escape"},
                                                   {Cut::Closing, "Closing"},
                                                   {Cut::KeyDown, "KeyDown"}};
    return kNames.at(info.param);
}

INSTANTIATE_TEST_SUITE_P(EveryCut, QsoWindowCut,
                         ::testing::Values(Cut::StopButton, Cut::Escape, Cut::Closing,
                                           Cut::KeyDown),
                         cutName);

// A QSO to copy: two stations on two channels of their own, each read back as sent; the field
// check marks a wrong name wrong and a right call right, as far as the QSO went.
TEST_F(QsoWindowTest, TheFieldCheckOfAQsoToCopyMarksAWrongNameWrong) {
    makeWindow();
    choose(1, 0);
    child<QSpinBox>("speedBox")->setValue(40);
    const std::size_t started = mark();
    window->startQso();
    // The calling station's first over gives its name.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->onAir().size() >= 3; }, 60000));
    const qso::CopyQso& qso = *window->copyQso();
    const pileup::Transmission& cq = window->onAir().front();
    const pileup::Transmission& answer = window->onAir()[1];
    ASSERT_NE(cq.station, answer.station);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return sending::steadyNow() > answer.end + 500ms; }, kWaitMs));
    const auto heard = stationsSince(started);
    ASSERT_GE(heard.size(), 2U);
    // The CQ and the answer to it, heard whole, each on a station channel of its own.
    EXPECT_EQ(heard[0].text, cq.text);
    EXPECT_EQ(heard[1].text, answer.text);
    EXPECT_NE(heard[0].channel, heard[1].channel) << "two stations on one channel";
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
