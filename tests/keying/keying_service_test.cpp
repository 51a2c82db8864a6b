// The keying service on a recording output, keyed as the keyboard keys it (events with their
// times, handed to the player): what it reports as the operator sends, with no window.
#include "keying/keying_service.h"

#include "playback/playback_engine.h"
#include "playback/recording_output.h"
#include "sending/keyed_text.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace tonewick;
using std::chrono::milliseconds;

constexpr int kWaitMs = 20000;

class KeyingServiceTest : public ::testing::Test {
protected:
    KeyingServiceTest()
        : log(std::make_shared<playback::MessageLog>(4096)),
          engine(std::make_unique<playback::RecordingOutput>(log)), keying(engine) {}

    // Keyed a moment ahead, each event on its own time: the player waits for each, and the
    // times come back exactly as long as the playback thread takes the events within the
    // lead and the keyer's tolerance of late ones.
    sending::KeyEdges keyAhead(std::string_view text, double wpm, milliseconds after) {
        const sending::KeyEdges edges =
            sending::keyText(text, {.wpm = wpm}, sending::steadyNow() + after);
        for (const sending::KeyEdge& edge : edges) {
            keying.keyInput(sending::KeyInput::StraightKey, edge.down, edge.time);
        }
        return edges;
    }

    std::shared_ptr<playback::MessageLog> log;
    playback::PlaybackEngine engine;
    keying::KeyingService keying;
};

// Every character as it forms, with the times of its first mark's start and last mark's
// end; then, after two word gaps of quiet, the over ends.
TEST_F(KeyingServiceTest, ReportsEachCharacterWithItsTimesAndTheEndOfTheOver) {
    QSignalSpy over(&keying, &keying::KeyingService::overEnded);
    std::vector<keying::SentCharacter> heard;
    QObject::connect(&keying, &keying::KeyingService::characterSent,
                     [&](const keying::SentCharacter& character) { heard.push_back(character); });
    keying.startListening({sending::KeyerMode::StraightKey, 20.0, false});
    const sending::KeyEdges edges = keyAhead("CQ DE", 20.0, milliseconds(250));
    ASSERT_TRUE(over.wait(kWaitMs));
    EXPECT_EQ(over.at(0).at(0).toLongLong(), edges.back().time.count());
    EXPECT_EQ(keying.text().toStdString(), "CQ DE "); // the last word ended too
    ASSERT_EQ(heard.size(), 6U);
    EXPECT_EQ(heard[0].character, QChar('C'));
    EXPECT_EQ(heard[0].start, edges.front().time);
    EXPECT_EQ(heard[0].end, edges[7].time); // C is four marks: its eighth edge ends it
    EXPECT_EQ(heard[2].character, QChar(' '));
    EXPECT_EQ(heard[2].start, heard[1].end);
    EXPECT_EQ(heard[4].end, edges.back().time);
    EXPECT_NEAR(keying.fistReport().wpm, 20.0, 0.01);
}

// The fist of each over on its own: two overs at two speeds, one stretch each.
TEST_F(KeyingServiceTest, MeasuresTheFistOfAStretch) {
    keying.setOverPause(milliseconds(500));
    QSignalSpy over(&keying, &keying::KeyingService::overEnded);
    keying.startListening({sending::KeyerMode::StraightKey, 18.0, false});
    const sending::KeyEdges first = keyAhead("TEST", 15.0, milliseconds(250));
    ASSERT_TRUE(over.wait(kWaitMs));
    const sending::KeyEdges second = keyAhead("TEST", 22.0, milliseconds(250));
    ASSERT_TRUE(QTest::qWaitFor([&] { return over.count() == 2; }, kWaitMs));
    EXPECT_EQ(keying.text().toStdString(), "TEST TEST ");
    EXPECT_NEAR(keying.fistReport(first.front().time, second.front().time).wpm, 15.0, 0.01);
    EXPECT_NEAR(keying.fistReport(second.front().time, second.back().time).wpm, 22.0, 0.01);
}

// Stopping reads the last character at once and hears no more.
TEST_F(KeyingServiceTest, StoppingReadsTheLastCharacterAndHearsNoMore) {
    keying.startListening({sending::KeyerMode::StraightKey, 20.0, false});
    const sending::KeyEdges edges = keyAhead("K", 20.0, milliseconds(50));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return keying.decoder() && keying.decoder()->marks().size() == 3; }, kWaitMs));
    keying.stopListening();
    EXPECT_EQ(keying.text().toStdString(), "K");
    keyAhead("E", 20.0, milliseconds(0));
    QTest::qWait(200);
    EXPECT_EQ(keying.text().toStdString(), "K");
}

} // namespace
