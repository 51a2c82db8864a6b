#include "link_fixture.h"

#include <QNetworkInterface>

#include <gtest/gtest.h>

namespace {

using namespace tonewick::logger_link;
using namespace tonewick::logger_link::testing;

const QByteArray kEsc("\x1b");

TEST(LoggerLink, ListensOnTheLoopbackAndKeysWhatALoggerSends) {
    LinkFixture fixture;
    ASSERT_TRUE(fixture.keyer.state.listening) << fixture.keyer.state.error;
    EXPECT_NE(fixture.keyer.state.port, 0);
    // What a logger sends when it starts, then a CQ, an exchange with faster numbers, Escape.
    for (const QByteArray& packet :
         {kEsc + "0", kEsc + "3700", kEsc + "g70", kEsc + "226", kEsc + "71", kEsc + "d0",
          QByteArray("CQ DE W1TW TEST\n"), QByteArray("DL1ABC ++5NN--14\n"), kEsc + "4"}) {
        fixture.send(packet);
    }
    ASSERT_TRUE(fixture.waitFor(8));
    const std::vector<std::string> expected = {"reset",
                                               "tone 700",
                                               "volume 70",
                                               "speed 26",
                                               "weight 1",
                                               "text [CQ DE W1TW TEST]",
                                               "text [DL1ABC ] [5NN|4] [14]",
                                               "abort"};
    EXPECT_EQ(fixture.keyer.requests, expected);
    const LinkCounters counters = fixture.link.counters();
    EXPECT_EQ(counters.taken, 8U);
    EXPECT_EQ(counters.declined, 1U); // the PTT delay
}

TEST(LoggerLink, EveryPacketIsHostile) {
    LinkFixture fixture;
    ASSERT_TRUE(fixture.keyer.state.listening) << fixture.keyer.state.error;
    fixture.send(QByteArray(4000, 'E'));             // oversized
    fixture.send(QByteArray("\x01\x02\xfe\xff", 4)); // no Morse at all
    fixture.send(kEsc + "2abc");                     // a speed that is no number
    fixture.send(kEsc + "5");                        // "exit": no packet ends the program
    fixture.send(kEsc + "z");                        // no such request
    fixture.send(QByteArray("cq\x07 test\xff"));     // Morse with bytes of none
    ASSERT_TRUE(fixture.waitFor(1));
    EXPECT_EQ(fixture.keyer.requests, (std::vector<std::string>{"text [CQ TEST]"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.link.counters().malformed >= 3; },
                                LinkFixture::kPatience));
    const LinkCounters counters = fixture.link.counters();
    EXPECT_EQ(counters.oversized, 1U);
    EXPECT_EQ(counters.malformed, 3U);
    EXPECT_EQ(counters.declined, 1U);
    EXPECT_EQ(counters.taken, 1U);
    EXPECT_EQ(counters.droppedCharacters, 4U + 2U);
}

// A flood is turned away and counted; the window hears a logger's pace at most, and the link
// still answers once it is over.
TEST(LoggerLink, AFloodIsTurnedAwayAndCounted) {
    LinkFixture fixture;
    ASSERT_TRUE(fixture.keyer.state.listening) << fixture.keyer.state.error;
    constexpr int kFlood = 20'000;
    for (int i = 0; i < kFlood; ++i) {
        fixture.send("E");
    }
    QTest::qWait(500);
    const LinkCounters during = fixture.link.counters();
    EXPECT_GT(during.flooded, 0U);
    EXPECT_LE(during.taken + during.flooded, static_cast<std::uint64_t>(kFlood));
    EXPECT_LT(during.taken, 1000U);
    QTest::qWait(2500);
    const std::size_t before = fixture.keyer.requests.size();
    fixture.send("TEST");
    ASSERT_TRUE(fixture.waitFor(before + 1));
    EXPECT_EQ(fixture.keyer.requests.back(), "text [TEST]");
    EXPECT_EQ(fixture.keyer.requests.size(), fixture.link.counters().taken);
}

// Bound to the loopback, the link hears nothing sent to this machine's other addresses; when
// the learner allows the network, it does.
TEST(LoggerLink, HearsOtherMachinesOnlyWhenAllowed) {
    QHostAddress outside;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
            outside = address;
        }
    }
    if (outside.isNull()) {
        GTEST_SKIP() << "this machine has no address but the loopback";
    }
    {
        LinkFixture loopback;
        ASSERT_TRUE(loopback.keyer.state.listening);
        loopback.send("LOST", outside);
        loopback.send("HEARD");
        ASSERT_TRUE(loopback.waitFor(1));
        QTest::qWait(300);
        EXPECT_EQ(loopback.keyer.requests, (std::vector<std::string>{"text [HEARD]"}));
    }
    LinkFixture network({0, true});
    ASSERT_TRUE(network.keyer.state.listening);
    network.send("HEARD", outside);
    ASSERT_TRUE(network.waitFor(1));
    EXPECT_EQ(network.keyer.requests, (std::vector<std::string>{"text [HEARD]"}));
}

TEST(LoggerLink, AnswersASenderWhoAskedOnceTheTextIsKeyed) {
    LinkFixture fixture;
    ASSERT_TRUE(fixture.keyer.state.listening);
    fixture.send("TEST^");
    fixture.send(kEsc + "hcq done");
    fixture.send("CQ");
    ASSERT_TRUE(fixture.waitFor(2));
    EXPECT_FALSE(fixture.logger.hasPendingDatagrams());
    fixture.link.keyed(fixture.keyer.ids[1]);
    fixture.link.keyed(fixture.keyer.ids[0]);
    std::vector<QByteArray> answers;
    const bool answered = QTest::qWaitFor(
        [&] {
            while (fixture.logger.hasPendingDatagrams()) {
                answers.push_back(fixture.logger.receiveDatagram().data());
            }
            return answers.size() >= 2;
        },
        LinkFixture::kPatience);
    EXPECT_TRUE(answered);
    EXPECT_EQ(answers, (std::vector<QByteArray>{"hcq done\r\n", "TEST\r\n"}));
}

TEST(LoggerLink, SaysSoWhenThePortIsTaken) {
    QUdpSocket other;
    ASSERT_TRUE(other.bind(QHostAddress::LocalHost, 0));
    LinkFixture fixture({other.localPort(), false});
    EXPECT_FALSE(fixture.keyer.state.listening);
    EXPECT_NE(fixture.keyer.state.error.find("cannot listen on UDP port " +
                                             std::to_string(other.localPort())),
              std::string::npos)
        << fixture.keyer.state.error;
}

} // namespace
