// The engine on its real thread with the real clock, sounding into a recording.
#include "playback/playback_engine.h"

#include "morse/morse_encoder.h"
#include "playback/recording_output.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <thread>

namespace {

using tonewick::playback::MessageLog;
using tonewick::playback::PlaybackEngine;
using tonewick::playback::RecordingOutput;
namespace midi = tonewick::playback::midi;
using Messages = std::vector<std::uint32_t>;

constexpr int kWaitMs = 5000;

// Encodes plain text and wraps the result as the shared, constant string that loadScript takes.
tonewick::morse::SharedScript scriptOf(std::string_view text) {
    return std::make_shared<const std::string>(tonewick::morse::encodeTextToScript(text));
}

class PlaybackEngineTest : public ::testing::Test {
protected:
    // The output moves into the engine, so tests observe it only through the shared log.
    // openFailure is read here and has to be set before the call.
    std::unique_ptr<PlaybackEngine> startEngine() {
        auto output = std::make_unique<RecordingOutput>(log);
        output->failOpenWith(openFailure);
        return std::make_unique<PlaybackEngine>(std::move(output));
    }

    // The count includes the instrument message sent first, so waiting for 2 means waiting for the
    // first Note On.
    bool waitForMessages(std::size_t count) {
        return QTest::qWaitFor([&] { return log->values().size() >= count; }, kWaitMs);
    }

    // The fixture shares ownership of the log, so it can still be read after the engine and its
    // output are gone.
    std::shared_ptr<MessageLog> log = std::make_shared<MessageLog>();
    std::string openFailure;
};

TEST_F(PlaybackEngineTest, PlaysAScriptOnItsOwnThread) {
    auto engine = startEngine();
    // The spies are attached before play() so that they catch the first change of state.
    QSignalSpy finished(engine.get(), &PlaybackEngine::finished);
    QSignalSpy playing(engine.get(), &PlaybackEngine::playingChanged);
    engine->loadScript(scriptOf("ea"));
    engine->play(5);
    ASSERT_TRUE(finished.wait(kWaitMs));

    // "e" is one dit and "a" a dit and a dah: three on/off pairs after the instrument message,
    // seven messages in all.
    EXPECT_EQ(log->values(),
              (Messages{midi::kInstrument, midi::kNoteOn, midi::kNoteOff, midi::kNoteOn,
                        midi::kNoteOff, midi::kNoteOn, midi::kNoteOff}));
    std::set<std::thread::id> senders;
    for (const auto& message : log->messages()) {
        senders.insert(message.sentFrom);
    }
    // One sender for the whole log means the instrument message came from the same thread as the
    // notes.
    EXPECT_EQ(senders.size(), 1U);
    EXPECT_EQ(senders.count(std::this_thread::get_id()), 0U) << "sent from the GUI thread";
    ASSERT_EQ(playing.count(), 2);
    EXPECT_TRUE(playing.at(0).at(0).toBool());
    EXPECT_FALSE(playing.at(1).at(0).toBool());
    EXPECT_EQ(engine->outputName(), QStringLiteral("Recording output"));
}

TEST_F(PlaybackEngineTest, StopEndsPlaybackWithinATick) {
    auto engine = startEngine();
    QSignalSpy playing(engine.get(), &PlaybackEngine::playingChanged);
    engine->loadScript(scriptOf("paris paris paris"));
    engine->play(10);
    // The fourth message is the second Note On, after the instrument and one full note. Stopping
    // there catches a sounding note, which the engine must end itself.
    ASSERT_TRUE(waitForMessages(4));
    engine->stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return playing.count() == 2; }, kWaitMs));
    // Counted only after the second playingChanged, so the closing Note Off is already included
    // and any later message is one too many.
    const std::size_t sent = log->values().size();
    QTest::qWait(100); // ten ticks' time
    EXPECT_EQ(log->values().size(), sent);
    EXPECT_EQ(log->values().back(), midi::kNoteOff);
}

TEST_F(PlaybackEngineTest, AFasterSpeedShortensTheRest) {
    auto engine = startEngine();
    QSignalSpy finished(engine.get(), &PlaybackEngine::finished);
    engine->loadScript(scriptOf("tt"));
    engine->play(50);
    // The second message is the first dah's Note On, so the interval changes while that dah still
    // sounds and the second dah is played wholly at the new speed.
    ASSERT_TRUE(waitForMessages(2));
    engine->setInterval(5);
    ASSERT_TRUE(finished.wait(kWaitMs));
    const auto messages = log->messages();
    // The second dah's six ticks at 5 ms each, not 50.
    const auto lastNote = messages.back().sentAt - messages[messages.size() - 2].sentAt;
    // Six ticks take 30 ms at the new interval and 300 ms at the old one. The limit lies between
    // them, with room for a slow machine.
    EXPECT_LT(lastNote, std::chrono::milliseconds(150));
}

// The inner scope destroys the engine while the note is on. The log is checked right after it, so
// the destructor must have sent the Note Off and closed the output before it returns.
TEST_F(PlaybackEngineTest, ClosingSilencesTheNoteAndClosesTheOutput) {
    {
        auto engine = startEngine();
        engine->loadScript(scriptOf("t"));
        engine->play(20);
        ASSERT_TRUE(waitForMessages(2));
    }
    EXPECT_EQ(log->values(), (Messages{midi::kInstrument, midi::kNoteOn, midi::kNoteOff}));
    EXPECT_EQ(log->closeCount(), 1);
}

TEST_F(PlaybackEngineTest, ReportsAnOutputThatFailsToOpen) {
    openFailure = "Nothing to open";
    auto engine = startEngine();
    QSignalSpy errors(engine.get(), &PlaybackEngine::errorOccurred);
    ASSERT_TRUE(errors.wait(kWaitMs));
    EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("Nothing to open"));
}

// Which output is found depends on the machine, so the test asks only that one is reported and
// that it has a name.
TEST_F(PlaybackEngineTest, TheDefaultOutputIsChosenOnThePlaybackThread) {
    PlaybackEngine engine;
    QSignalSpy outputs(&engine, &PlaybackEngine::outputChanged);
    ASSERT_TRUE(outputs.wait(kWaitMs));
    EXPECT_FALSE(engine.outputName().isEmpty());
}

} // namespace
