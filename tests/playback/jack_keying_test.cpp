// Keying through JACK on a server of the test's own: a key adapter connected to
// "Tonewick:midi_in" keys the tone on the output port; the input shares the output's client;
// a keyed tone starts and ends in the cycle after the key; and every end of a try (the keying
// ended, the engine going) leaves the Note Off last on the port.
#include "playback/playback_engine.h"

#include "playback/jack_midi_output.h"
#include "playback/output_catalog.h"
#include "playback/tone_player.h"

#include "keying/key_adapters.h"
#include "support/jack_key_adapter.h"
#include "support/jack_midi_recorder.h"
#include "support/jack_server.h"

#include <QTest>

#include <gtest/gtest.h>

#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using tonewick::keying::JackKeyInput;
using tonewick::playback::defaultOutput;
using tonewick::playback::JackMidiOutput;
using tonewick::playback::listOutputs;
using tonewick::playback::OutputChoice;
using tonewick::playback::PlaybackEngine;
using tonewick::playback::TonePlayer;
using tonewick::sending::KeyAction;
using tonewick::sending::KeyerMode;
using tonewick::sending::KeyInput;
using tonewick::sending::Time;
using tonewick::testing::JackKeyAdapter;
using tonewick::testing::JackMidiRecorder;
using tonewick::testing::JackServer;
using Bytes = std::vector<unsigned char>;

constexpr int kWaitMs = 30000;
const Bytes kNoteOn{0x90, 0x3C, 0x40};
const Bytes kNoteOff{0x90, 0x3C, 0x00};

// The server's frame time of the cycle in progress, read from a client without ports.
class FrameClock {
public:
    FrameClock() : client_(jack_client_open("clock", JackNoStartServer, nullptr)) {}
    ~FrameClock() {
        if (client_ != nullptr) {
            jack_client_close(client_);
        }
    }
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;
    bool ok() const { return client_ != nullptr; }
    jack_nframes_t cycleStart() const { return jack_last_frame_time(client_); }
    jack_nframes_t period() const { return jack_get_buffer_size(client_); }

private:
    jack_client_t* client_;
};

// Frames from @p from to @p to; the server's frame times wrap around.
std::int32_t framesBetween(jack_nframes_t from, jack_nframes_t to) {
    return static_cast<std::int32_t>(to - from);
}

class JackKeying : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.waitUntilReady(std::chrono::seconds(30))) << server.failure();
        recorder = std::make_unique<JackMidiRecorder>();
        ASSERT_TRUE(recorder->ok()) << server.log();
    }

    void startKeyingOnThePort(PlaybackEngine& engine) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return recorder->connected(); }, kWaitMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder->events().empty(); }, kWaitMs))
            << "the instrument never came";
        engine.startKeying({KeyerMode::StraightKey, 20.0, false});
    }

    void keyDown(PlaybackEngine& engine) {
        engine.keyInput(tonewick::sending::KeyInput::StraightKey, true,
                        tonewick::sending::steadyNow().count());
        ASSERT_TRUE(QTest::qWaitFor([&] { return lastBytes() == kNoteOn; }, kWaitMs))
            << server.log();
    }

    Bytes lastBytes() const {
        const auto events = recorder->events();
        return events.empty() ? Bytes{} : events.back().bytes;
    }

    JackServer server;
    std::unique_ptr<JackMidiRecorder> recorder;
};

TEST_F(JackKeying, EndingTheKeyingLeavesTheNoteOffLastOnThePort) {
    PlaybackEngine engine;
    startKeyingOnThePort(engine);
    keyDown(engine);
    engine.endKeying(); // Stop, Escape, the window closed or left
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastBytes() == kNoteOff; }, kWaitMs));
}

TEST_F(JackKeying, TheEngineGoingWhileKeyedLeavesTheNoteOffLastOnThePort) {
    auto engine = std::make_unique<PlaybackEngine>();
    startKeyingOnThePort(*engine);
    keyDown(*engine);
    engine.reset();
    QTest::qWait(50);
    EXPECT_EQ(lastBytes(), kNoteOff);
}

TEST_F(JackKeying, AKeyAdapterOnMidiInKeysTheToneTimedByItsFrame) {
    PlaybackEngine engine;
    startKeyingOnThePort(engine);
    std::atomic<int> actions{0};
    std::atomic<std::int64_t> lastTime{0};
    JackKeyInput input([&](const KeyAction& action, Time time) {
        engine.keyInput(action.input, action.pressed, time.count());
        lastTime = time.count();
        ++actions;
    });
    ASSERT_TRUE(input.ok()) << server.log();
    EXPECT_EQ(input.portName().substr(input.portName().find(':')), ":midi_in");
    JackKeyAdapter adapter;
    ASSERT_TRUE(adapter.ok());
    ASSERT_TRUE(input.connectFrom(adapter.portName()));

    const Time before = tonewick::sending::steadyNow();
    adapter.send({0x93, 0, 100}); // note 0 on channel 4: the adapter keys itself
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastBytes() == kNoteOn; }, kWaitMs));
    EXPECT_GE(lastTime.load(), (before - std::chrono::milliseconds(50)).count());
    EXPECT_LE(lastTime.load(), tonewick::sending::steadyNow().count());
    adapter.send({0x93, 0, 0}); // velocity 0: released
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastBytes() == kNoteOff; }, kWaitMs));
    adapter.send({0x90, 60, 100}); // a note that is no key
    QTest::qWait(100);
    EXPECT_EQ(actions.load(), 2);
}

// The key is read against the cycle in progress before and after it reaches the output: the
// tone's edge is written in that cycle (its callback had not yet run) or the next one, never
// later. Placed a period after its sending like a script's note, it would be some two
// periods after the key.
TEST_F(JackKeying, AKeyedToneStartsAndEndsInTheCycleAfterTheKey) {
    FrameClock clock;
    ASSERT_TRUE(clock.ok()) << server.log();
    const OutputChoice port = defaultOutput(listOutputs());
    ASSERT_EQ(port.portName, recorder->portName());
    TonePlayer player(std::make_unique<JackMidiOutput>(port));
    player.openOutput();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder->events().empty(); }, kWaitMs))
        << "the instrument never came";
    player.startKeying({KeyerMode::StraightKey, 20.0, false});
    const auto period = static_cast<std::int32_t>(clock.period());
    for (int key = 0; key < 6; ++key) {
        const bool pressed = key % 2 == 0;
        const jack_nframes_t before = clock.cycleStart();
        player.keyInput(KeyInput::StraightKey, pressed, tonewick::sending::steadyNow());
        const jack_nframes_t after = clock.cycleStart();
        const Bytes& expected = pressed ? kNoteOn : kNoteOff;
        ASSERT_TRUE(QTest::qWaitFor([&] { return lastBytes() == expected; }, kWaitMs)) << key;
        const jack_nframes_t edge = recorder->events().back().frame;
        EXPECT_GE(framesBetween(before, edge), 0) << "key " << key;
        EXPECT_LE(framesBetween(after, edge), period) << "key " << key;
        QTest::qWait(20);
    }
}

// A client that only asks the server which ports there are.
bool portExists(const char* fullName) {
    jack_client_t* client = jack_client_open("lookup", JackNoStartServer, nullptr);
    const bool exists = client != nullptr && jack_port_by_name(client, fullName) != nullptr;
    if (client != nullptr) {
        jack_client_close(client);
    }
    return exists;
}

bool offersOwnPort(const std::vector<OutputChoice>& outputs) {
    return std::any_of(outputs.begin(), outputs.end(), [](const OutputChoice& output) {
        return output.portName.starts_with("Tonewick");
    });
}

// The output and the key input are ports of one client, whichever came first, and the
// client stays while either is left: the output keys on once the input has gone.
TEST_F(JackKeying, TheKeyInputAndTheOutputShareOneClientThatOffersNeitherAsAnOutput) {
    auto earlyInput = std::make_unique<JackKeyInput>([](const KeyAction&, Time) {});
    ASSERT_TRUE(earlyInput->ok()) << server.log();
    PlaybackEngine engine;
    startKeyingOnThePort(engine);
    EXPECT_TRUE(portExists("Tonewick:midi_out"));
    earlyInput.reset();
    EXPECT_FALSE(portExists("Tonewick:midi_in"));

    JackKeyInput input([](const KeyAction&, Time) {});
    ASSERT_TRUE(input.ok()) << server.log();
    EXPECT_EQ(input.portName(), "Tonewick:midi_in");
    const auto outputs = listOutputs();
    EXPECT_TRUE(std::any_of(outputs.begin(), outputs.end(), [&](const OutputChoice& output) {
        return output.portName == recorder->portName();
    }));
    EXPECT_FALSE(offersOwnPort(outputs));
    for (const auto& source : tonewick::keying::listKeySources()) {
        EXPECT_FALSE(source.port.starts_with("Tonewick")) << source.port;
    }
    keyDown(engine);
}

} // namespace
