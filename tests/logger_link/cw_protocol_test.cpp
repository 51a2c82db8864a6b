#include "logger_link/cw_protocol.h"
#include "logger_link/packet_gate.h"

#include <gtest/gtest.h>

namespace {

using namespace tonewick::logger_link;
using Outcome = ParsedPacket::Outcome;

const std::string kEsc = "\x1b";

TEST(CwProtocol, TextIsKeyedAsSentWithItsSpeedSteps) {
    const struct {
        std::string packet;
        std::vector<TextRun> runs;
        bool echo;
        std::size_t dropped;
    } cases[] = {
        {"CQ DE W1TW TEST\n", {{"CQ DE W1TW TEST", 0}}, false, 0},
        {"cq de w1tw", {{"CQ DE W1TW", 0}}, false, 0},
        {"DL1ABC ++5NN--14\n", {{"DL1ABC ", 0}, {"5NN", 4}, {"14", 0}}, false, 0},
        {"++++TEST---- W1TW W1TW", {{"TEST", 8}, {" W1TW W1TW", 0}}, false, 0},
        {"TEST^", {{"TEST", 0}}, true, 0},
        {"CQ\x07 DE\xff\xfe\r\n", {{"CQ DE", 0}}, false, 3},
        {"5NN 001?", {{"5NN 001?", 0}}, false, 0},
        {"A~B<C>", {{"ABC", 0}}, false, 3},
    };
    for (const auto& c : cases) {
        const ParsedPacket parsed = parsePacket(c.packet);
        ASSERT_EQ(parsed.outcome, Outcome::Taken) << c.packet;
        const auto& text = std::get<KeyText>(parsed.request);
        EXPECT_EQ(text.runs, c.runs) << c.packet;
        EXPECT_EQ(text.echo, c.echo) << c.packet;
        EXPECT_EQ(parsed.droppedCharacters, c.dropped) << c.packet;
    }
}

TEST(CwProtocol, EscapesAskForWhatTheProtocolDefines) {
    const auto request = [](const std::string& packet) { return parsePacket(packet); };
    EXPECT_TRUE(std::holds_alternative<Reset>(request(kEsc + "0").request));
    EXPECT_EQ(std::get<SetSpeed>(request(kEsc + "226").request).wpm, 26);
    EXPECT_EQ(std::get<SetSpeed>(request(kEsc + "230\r\n").request).wpm, 30);
    EXPECT_EQ(std::get<SetTone>(request(kEsc + "3700").request).hz, 700);
    EXPECT_EQ(std::get<SetTone>(request(kEsc + "30").request).hz, 0);
    EXPECT_TRUE(std::holds_alternative<Abort>(request(kEsc + "4").request));
    EXPECT_TRUE(std::holds_alternative<WordMode>(request(kEsc + "6").request));
    EXPECT_EQ(std::get<SetWeight>(request(kEsc + "7-20").request).weight, -20);
    EXPECT_TRUE(std::get<SetPtt>(request(kEsc + "a1").request).on);
    EXPECT_FALSE(std::get<SetPtt>(request(kEsc + "a0").request).on);
    EXPECT_EQ(std::get<Tune>(request(kEsc + "c6").request).seconds, 6);
    EXPECT_EQ(std::get<SetVolume>(request(kEsc + "g70").request).percent, 70);
    EXPECT_EQ(std::get<EchoNext>(request(kEsc + "habc\x01").request).text, "abc");
    for (const char command : {'5', '8', '9', 'b', 'd', 'e', 'f'}) {
        const ParsedPacket parsed = request(kEsc + command + "1");
        EXPECT_EQ(parsed.outcome, Outcome::Taken) << command;
        EXPECT_EQ(std::get<Declined>(parsed.request).command, command);
    }
}

TEST(CwProtocol, HostilePacketsAskForNothing) {
    const struct {
        std::string packet;
        Outcome outcome;
    } cases[] = {
        {"", Outcome::Empty},
        {"\r\n", Outcome::Empty},
        {"   ", Outcome::Empty},
        {"++--", Outcome::Empty},
        {std::string("\x01\x02\x03\xff", 4), Outcome::Malformed},
        {kEsc, Outcome::Malformed},
        {kEsc + "z", Outcome::Malformed},
        {kEsc + "2", Outcome::Malformed},
        {kEsc + "2abc", Outcome::Malformed},
        {kEsc + "2 26", Outcome::Malformed},
        {kEsc + "2999", Outcome::Malformed},
        {kEsc + "299999999999999999999", Outcome::Malformed},
        {kEsc + "3-5", Outcome::Malformed},
        {kEsc + "a2", Outcome::Malformed},
        {kEsc + "c11", Outcome::Malformed},
        {kEsc + "7+60", Outcome::Malformed},
        {std::string(1, '\0') + "CQ", Outcome::Taken},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parsePacket(c.packet).outcome, c.outcome) << "'" << c.packet << "'";
    }
}

TEST(PacketGate, LetsALoggersPaceThroughAndTurnsAFloodAway) {
    using std::chrono::milliseconds;
    PacketGate gate(25.0, 50.0);
    int passed = 0;
    for (int i = 0; i < 1000; ++i) {
        passed += gate.admit(milliseconds(1000) + std::chrono::microseconds(i)) ? 1 : 0;
    }
    EXPECT_EQ(passed, 50);
    // A second later the bucket holds 25 again; a logger's pace, ten a second, always passes.
    passed = 0;
    for (int i = 0; i < 100; ++i) {
        passed += gate.admit(milliseconds(2000 + 100 * i)) ? 1 : 0;
    }
    EXPECT_EQ(passed, 100);
    // A clock that steps back adds nothing.
    PacketGate backwards(25.0, 2.0);
    EXPECT_TRUE(backwards.admit(milliseconds(5000)));
    EXPECT_TRUE(backwards.admit(milliseconds(5000)));
    EXPECT_FALSE(backwards.admit(milliseconds(1000)));
}

} // namespace
