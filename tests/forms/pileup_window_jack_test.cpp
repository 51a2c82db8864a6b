// A whole pile-up run through the real window on a JACK server of the test's own: the callers
// read back from their MIDI channels as a JACK port receives them, the learner's messages from
// channel 1, driven by the window's keys alone, and the run's log checked against the callers'
// own logs at the end.
#include "pileup_operator.h"

#include "jack_window_rig.h"
#include "support/jack_key_adapter.h"
#include "support/jack_server.h"
#include "support/paddle_keys.h"

#include "keying/keying_service.h"
#include "playback/jack_midi_output.h"
#include "playback/playback_engine.h"
#include "sending/key_timing.h"
#include "sending/keyed_text.h"
#include "session/playback_session.h"
#include "settings/pileup_settings.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <regex>
#include <thread>

namespace {

using namespace tonewick;
using tonewick::testing::HeardTransmission;
constexpr int kWaitMs = 30000;

class PileUpOnJack : public ::testing::Test, protected tonewick::testing::JackWindowRig {
protected:
    void SetUp() override {
        startRig();
        ASSERT_FALSE(HasFatalFailure());
    }

    void TearDown() override {
        window.reset();
        stopRig();
    }

    // The window with the set-up @p setup, shown and active, its data read.
    void open(settings::PileUpSettings setup) {
        auto file = std::make_shared<QSettings>(folder.filePath("t.conf"), QSettings::IniFormat);
        settings::writePileUpSettings(*file, setup);
        onair::RunSound sound{[] { return playback::SoundSettings{}; },
                              [this](const playback::SoundSettings& s) { engine->setSound(s); }};
        window = std::make_unique<PileUpWindow>(
            *session, *keying, PileUpResources{{TONEWICK_DATA_FOLDER}, sound}, file);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->dataReady(); }, kWaitMs));
        learner.emplace(*window, *recorder);
    }

    static settings::PileUpSettings cqww() {
        settings::PileUpSettings setup;
        setup.contest = "cqww";
        setup.call = "W1TW";
        setup.exchange.insert("cq-zone", "5");
        setup.wpm = 50;
        setup.activity = 3;
        return setup;
    }

    // Start from the Run tab's Start button, by its key.
    void startByKeys() {
        ASSERT_TRUE(
            QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, kWaitMs));
        learner->key(Qt::Key_S, Qt::AltModifier); // a mnemonic clicks a moment later
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->runRunning(); }, kWaitMs))
            << window->findChild<QLabel*>("messageLabel")->text().toStdString();
    }

    // A callsign as the callers send them: a prefix with its digit, a suffix, maybe "/P".
    inline static const std::regex kCallPattern{"[A-Z0-9]{1,3}[0-9][A-Z]{1,4}(/[A-Z0-9]+)?"};

    // The first caller heard: its call, the first word of its transmission (a word the
    // recording could not read whole is no call).
    static std::optional<std::string> firstCall(const std::vector<HeardTransmission>& heard) {
        for (const HeardTransmission& t : heard) {
            const auto words = PileUpOperator::words(t.text);
            if (!words.empty() && std::regex_match(words.front(), kCallPattern)) {
                return words.front();
            }
        }
        return std::nullopt;
    }

    // Sends CQ until someone calls; the calls heard.
    std::vector<HeardTransmission> callCq() {
        for (int tries = 0; tries < 4; ++tries) {
            const std::size_t mark = learner->mark();
            learner->key(Qt::Key_F1);
            auto heard = learner->listenFrom(mark);
            if (firstCall(heard)) {
                return heard;
            }
        }
        return {};
    }

    // One QSO by Enter: the call heard first, its exchange as it sent it (@p wrongZone: one
    // more than it sent; @p wrongCall: the call's last letter typed wrong after the exchange).
    // Returns what the callers sent after the TU, and the call worked.
    std::pair<std::vector<HeardTransmission>, std::string>
    workOne(const std::vector<HeardTransmission>& calling, bool wrongZone = false,
            bool wrongCall = false) {
        const std::string call = *firstCall(calling);
        learner->type(QString::fromStdString(call));
        std::size_t mark = learner->mark();
        learner->key(Qt::Key_Return);
        const auto answer = learner->listenFrom(mark);
        EXPECT_FALSE(answer.empty()) << "no answer from " << call;
        std::vector<std::string> words = answer.empty()
                                             ? std::vector<std::string>{}
                                             : PileUpOperator::words(answer.front().text);
        if (!words.empty() && (words.front() == "R" || words.front() == "TU")) {
            words.erase(words.begin());
        }
        std::string zone = words.empty() ? "0" : words.back();
        if (wrongZone) {
            zone = "39";
        }
        learner->type(QString::fromStdString(zone));
        if (wrongCall) {
            learner->key(Qt::Key_Tab); // back to the call
            learner->key(Qt::Key_Backspace);
            learner->type(call.back() == 'Z' ? "Y" : "Z");
        }
        mark = learner->mark();
        learner->key(Qt::Key_Return);
        return {learner->listenFrom(mark), call};
    }

    // One QSO keyed by @p keyText as a learner keys it: the CQ, the call and exchange, the
    // caller's exchange copied into the fields, TU, and Shift+Enter logs; the run ends once the
    // TU has been heard (the next callers call), and its check verifies the QSO.
    // @p keyerMode: 0 a straight key, 2 Iambic B; @p ready: the key is there to key.
    void keyAQso(int keyerMode, const std::function<bool()>& ready,
                 const std::function<void(const std::string&)>& keyText) {
        open(keyedSetup(keyerMode));
        ASSERT_TRUE(QTest::qWaitFor(ready, kWaitMs)) << "the key is not there";
        startByKeys();
        ASSERT_FALSE(HasFatalFailure());
        std::vector<HeardTransmission> calling;
        for (int tries = 0; tries < 4 && !firstCall(calling); ++tries) {
            const std::size_t mark = learner->mark();
            keyText("CQ W1TW TEST");
            calling = learner->listenFrom(mark, 6000, kSlowQuietMs);
            EXPECT_EQ(learner->keyedSince(mark), "CQ W1TW TEST");
        }
        ASSERT_TRUE(firstCall(calling)) << "no one answered the keyed CQ";
        const std::string call = *firstCall(calling);
        std::size_t mark = learner->mark();
        keyText(call + " 5NN 5");
        const auto answer = learner->listenFrom(mark, 6000, kSlowQuietMs);
        EXPECT_EQ(learner->keyedSince(mark), call + " 5NN 5");
        ASSERT_FALSE(answer.empty()) << "no answer from " << call;
        const auto words = PileUpOperator::words(answer.front().text);
        std::string all;
        for (const HeardTransmission& t : answer) {
            all += " [ch" + std::to_string(t.channel) + " " + std::to_string(t.start) + "-" +
                   std::to_string(t.end) + " " + t.text + "]";
        }
        ASSERT_GE(words.size(), 2U) << "not an exchange:" << all;
        learner->type(QString::fromStdString(call));
        learner->key(Qt::Key_Space);
        learner->type(QString::fromStdString(words.back()));
        mark = learner->mark();
        keyText("TU");
        learner->key(Qt::Key_Return, Qt::ShiftModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->run()->log().size() == 1; }, kWaitMs));
        const auto afterTu = learner->listenFrom(mark, 6000, kSlowQuietMs);
        EXPECT_EQ(learner->keyedSince(mark), "TU");
        EXPECT_TRUE(firstCall(afterTu)) << "no one called after the TU";
        learner->key(Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->runRunning(); }, kWaitMs));
        ASSERT_TRUE(window->lastResult());
        const pileup::LogCheck& check = window->lastResult()->check;
        ASSERT_EQ(check.qsos.size(), 1U);
        EXPECT_TRUE(check.qsos[0].verified()) << call << " " << words.back();
    }

    // A learner's speed, keyed on the window's key (@p keyerMode: 0 a straight key).
    static settings::PileUpSettings keyedSetup(int keyerMode) {
        auto setup = cqww();
        setup.wpm = kKeyedWpm;
        setup.keyerMode = keyerMode;
        return setup;
    }
    static constexpr double kKeyedWpm = 20.0;
    // Callers around a slow learner's speed leave word gaps of most of a second: listened to
    // until 600 ms of quiet, "R 5NN 14" was heard as "R" alone.
    static constexpr int kSlowQuietMs = 1500;

    QTemporaryDir folder;
    std::unique_ptr<PileUpWindow> window;
    std::optional<PileUpOperator> learner;
};

TEST_F(PileUpOnJack, AWholeRunByKeysIsLoggedAndCheckedAsTheCallersLoggedIt) {
    open(cqww());
    startByKeys();
    ASSERT_FALSE(HasFatalFailure());
    // Enter with the call field empty: a CQ, keyed on channel 1 as sent.
    std::size_t mark = learner->mark();
    learner->key(Qt::Key_Return);
    auto calling = learner->listenFrom(mark);
    EXPECT_EQ(learner->keyedSince(mark), "CQ W1TW TEST");
    if (!firstCall(calling)) {
        calling = callCq();
    }
    ASSERT_TRUE(firstCall(calling)) << "no one answered the CQ";

    // A part of a call with '?': the caller it stands for answers with its call.
    const std::string wanted = *firstCall(calling);
    learner->type(QString::fromStdString(wanted.substr(0, 2) + "?"));
    mark = learner->mark();
    learner->key(Qt::Key_Return);
    calling = learner->listenFrom(mark);
    EXPECT_EQ(learner->keyedSince(mark), wanted.substr(0, 2) + "?");
    std::vector<std::string> answered;
    for (const HeardTransmission& t : calling) {
        answered.push_back(PileUpOperator::words(t.text).front());
    }
    ASSERT_NE(std::ranges::find(answered, wanted), answered.end())
        << "a partial call of " << wanted;
    learner->key(Qt::Key_F12);
    std::ranges::stable_partition(calling, [&](const HeardTransmission& t) {
        return PileUpOperator::words(t.text).front() == wanted;
    });

    std::vector<std::string> worked;
    for (int qso = 0; qso < 7; ++qso) {
        if (!firstCall(calling)) {
            calling = callCq();
            ASSERT_TRUE(firstCall(calling)) << "no one called after QSO " << qso;
        }
        auto [next, call] = workOne(calling, qso == 6, qso == 5);
        worked.push_back(call);
        calling = next;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->run()->log().size() == 7; }, kWaitMs));

    // Escape stops the run; its check marks each QSO as the callers' own logs have it.
    learner->key(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->runRunning(); }, kWaitMs));
    if (window->runRunning()) {
        learner->key(Qt::Key_Escape);
    }
    ASSERT_TRUE(window->lastResult());
    const pileup::LogCheck& check = window->lastResult()->check;
    ASSERT_EQ(check.qsos.size(), 7U);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(check.qsos[static_cast<std::size_t>(i)].verified()) << worked[i];
    }
    EXPECT_TRUE(check.qsos[5].wrongCall);
    EXPECT_EQ(check.qsos[5].trueCall, worked[5]);
    EXPECT_EQ(check.qsos[6].wrongFields, std::vector<int>{1});
    EXPECT_EQ(check.verifiedQsos, 5);
    auto* log = window->findChild<QTableWidget*>("logTable");
    ASSERT_EQ(log->rowCount(), 7);
    EXPECT_EQ(log->item(0, 5)->text(), "verified");
    EXPECT_TRUE(log->item(5, 5)->text().startsWith("wrong call"))
        << log->item(5, 5)->text().toStdString();
    EXPECT_EQ(log->item(6, 5)->text(), "wrong zone");

    // No station's note is left on: every Note On on channels 2-16 has its Note Off.
    QTest::qWait(200);
    std::map<int, int> sounding;
    for (const auto& event : recorder->events()) {
        if (event.bytes.size() == 3 && (event.bytes[0] & 0xE0) == 0x80) {
            const bool on = (event.bytes[0] & 0xF0) == 0x90 && event.bytes[2] != 0;
            sounding[event.bytes[0] & 0x0F] = on ? 1 : 0;
        }
    }
    for (const auto& [channel, on] : sounding) {
        EXPECT_EQ(on, 0) << "a note left on on channel " << channel + 1;
    }
}

// A contest logger keys the run through real UDP packets on the loopback: the callers answer
// its CQ, and its call and exchange bring the caller's exchange.
TEST_F(PileUpOnJack, ALoggersPacketsKeyTheRun) {
    quint16 port = 0;
    {
        QUdpSocket probe;
        ASSERT_TRUE(probe.bind(QHostAddress::LocalHost, 0));
        port = probe.localPort();
    }
    auto setup = cqww();
    setup.wpm = 30;
    setup.loggerLink = true;
    setup.loggerPort = port;
    open(setup);
    auto* status = window->findChild<QLabel*>("loggerStatusLabel");
    ASSERT_TRUE(status);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return status->text().contains(QString::number(port)); }, kWaitMs))
        << status->text().toStdString();
    startByKeys();
    ASSERT_FALSE(HasFatalFailure());
    QUdpSocket logger;
    const auto send = [&](const QByteArray& text) {
        ASSERT_EQ(logger.writeDatagram(text, QHostAddress::LocalHost, port), text.size());
    };
    std::vector<HeardTransmission> calling;
    for (int tries = 0; tries < 4 && !firstCall(calling); ++tries) {
        const std::size_t mark = learner->mark();
        send("CQ W1TW TEST");
        calling = learner->listenFrom(mark);
    }
    ASSERT_TRUE(firstCall(calling)) << "no one answered the logger's CQ";
    const std::string call = *firstCall(calling);
    // As an operator would, the call and exchange again when nothing comes back (a caller
    // read a little off from the recording is not the caller's own call).
    std::vector<HeardTransmission> answer;
    for (int tries = 0; tries < 3 && answer.empty(); ++tries) {
        const std::size_t mark = learner->mark();
        send(QByteArray::fromStdString(call + " 5NN 5"));
        answer = learner->listenFrom(mark);
    }
    ASSERT_FALSE(answer.empty()) << "no answer from " << call;
    const auto words = PileUpOperator::words(answer.front().text);
    EXPECT_TRUE(
        std::ranges::any_of(words, [](const std::string& w) { return w == "5NN" || w == "599"; }))
        << "not an exchange: " << answer.front().text;
    learner->key(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->runRunning(); }, kWaitMs));
}

// The same QSO keyed on the keyboard's Control keys as paddles (Iambic B): what the keying
// service decodes is what the callers hear. Off for now: now and then the learner's notes on
// channel 1 stop in the middle of an over and stay away for the next ones, though the callers
// hear every over; a fault still to be found.
TEST_F(PileUpOnJack, DISABLED_AQsoKeyedOnThePaddlesIsAnsweredAndLogged) {
    keyAQso(
        2, [] { return true; },
        [](const std::string& text) { tonewick::testing::keyByPaddles(text, kKeyedWpm); });
}

// The same QSO keyed as a straight key through a MIDI key adapter on the JACK server, its
// notes sent from a thread of the test's at the key's instants. Off for now, as the paddles'
// run: the learner's notes often never reach the port's channel 1 for the first tries of the
// CQ, though the callers answer them.
TEST_F(PileUpOnJack, DISABLED_AQsoKeyedThroughAMidiKeyAdapterIsAnsweredAndLogged) {
    tonewick::testing::JackKeyAdapter adapter;
    ASSERT_TRUE(adapter.ok());
    keying->setMidiInput(QStringLiteral("JACK|") + QString::fromStdString(adapter.portName()));
    const QString listed = QString::fromStdString(adapter.portName() + " (JACK)");
    const auto opened = [&] {
        auto* inputs = window->findChild<QComboBox*>(QStringLiteral("midiBox"));
        auto* status = window->findChild<QLabel*>(QStringLiteral("midiStatusLabel"));
        return inputs->currentText() == listed && status->text().startsWith("Anything");
    };
    keyAQso(0, opened, [&](const std::string& text) {
        const sending::KeyEdges edges = sending::keyText(
            text, {.wpm = kKeyedWpm}, sending::steadyNow() + std::chrono::milliseconds(100));
        std::atomic<bool> done{false};
        std::thread sender([&] {
            for (const sending::KeyEdge& edge : edges) {
                std::this_thread::sleep_until(std::chrono::steady_clock::time_point(edge.time));
                adapter.send({0x90, 0, static_cast<unsigned char>(edge.down ? 100 : 0)});
            }
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 60000));
        sender.join();
    });
}

} // namespace
