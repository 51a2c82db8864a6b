// The keying service through a JACK server of the test's own, with no window: a key adapter
// connected to "Tonewick:midi_in" keys the player straight from the input's thread, and the
// service reads what was sent; a stall of the server neither misreads the first word after
// it nor holds up the thread that opens and closes the inputs.
#include "keying/keying_service.h"

#include "playback/playback_engine.h"
#include "playback/recording_output.h"
#include "sending/keyed_text.h"
#include "support/jack_key_adapter.h"
#include "support/jack_server.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using namespace tonewick;
using std::chrono::milliseconds;
using tonewick::testing::JackKeyAdapter;
using tonewick::testing::JackServer;

constexpr int kWaitMs = 30000;

// Resumes a stopped server if the test has not let it go in time, so that a thread held up
// by it shows as a failure rather than a test that never ends.
class Rescue {
public:
    Rescue(JackServer& server, std::chrono::seconds limit)
        : thread_([this, &server, limit] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, limit, [this] { return over_; })) {
                  rescued_ = true;
                  server.resume();
              }
          }) {}
    ~Rescue() { end(); }
    void end() {
        {
            const std::lock_guard lock(mutex_);
            over_ = true;
        }
        done_.notify_all();
        if (thread_.joinable()) {
            thread_.join();
        }
    }
    bool rescued() const { return rescued_; }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool over_ = false;
    bool rescued_ = false;
    std::thread thread_;
};

class KeyingThroughJack : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.waitUntilReady(std::chrono::seconds(30))) << server.failure();
        adapter = std::make_unique<JackKeyAdapter>();
        ASSERT_TRUE(adapter->ok()) << server.log();
        log = std::make_shared<playback::MessageLog>(4096);
        engine = std::make_unique<playback::PlaybackEngine>(
            std::make_unique<playback::RecordingOutput>(log));
        keying = std::make_unique<keying::KeyingService>(*engine);
        keying->setMidiInput(QStringLiteral("JACK|") + QString::fromStdString(adapter->portName()));
    }

    void openInputs() {
        QSignalSpy found(keying.get(), &keying::KeyingService::midiInputsFound);
        keying->useMidiInputs(true);
        ASSERT_TRUE(found.wait(kWaitMs));
        ASSERT_FALSE(found.at(0).at(1).toString().isEmpty()) << "no Tonewick:midi_in";
        ASSERT_TRUE(found.at(0).at(2).toString().isEmpty())
            << found.at(0).at(2).toString().toStdString();
    }

    // The adapter's events at the edges' times, from a thread of the test's: the event loop
    // here stays free for the service's reports.
    void keyThroughTheAdapter(std::string_view text, double wpm) {
        const sending::KeyEdges edges =
            sending::keyText(text, {.wpm = wpm}, sending::steadyNow() + milliseconds(100));
        std::thread sender([&] {
            for (const sending::KeyEdge& edge : edges) {
                std::this_thread::sleep_until(std::chrono::steady_clock::time_point(edge.time));
                adapter->send({0x90, 0, static_cast<unsigned char>(edge.down ? 100 : 0)});
            }
        });
        QSignalSpy over(keying.get(), &keying::KeyingService::overEnded);
        const bool ended = over.wait(kWaitMs);
        sender.join();
        ASSERT_TRUE(ended) << keying->text().toStdString();
    }

    JackServer server;
    std::unique_ptr<JackKeyAdapter> adapter;
    std::shared_ptr<playback::MessageLog> log;
    std::unique_ptr<playback::PlaybackEngine> engine;
    std::unique_ptr<keying::KeyingService> keying;
};

TEST_F(KeyingThroughJack, ATextKeyedFromAKeyAdapterIsHeardWithNoWindowOpen) {
    openInputs();
    keying->startListening({sending::KeyerMode::StraightKey, 20.0, false});
    keyThroughTheAdapter("PARIS", 20.0);
    EXPECT_EQ(keying->text().toStdString(), "PARIS ");
    EXPECT_NEAR(keying->fistReport().wpm, 20.0, 1.0);
    EXPECT_EQ(keying->characters().size(), 6U);
    EXPECT_GE(log->values().size(), 2U * 14U) << "every mark sounds";
}

// For a second or more after a stall, JACK's own times of frames are seconds off; a key
// timed by them reads as another character.
TEST_F(KeyingThroughJack, TheFirstWordKeyedAfterAStallOfTheServerReadsRight) {
    openInputs();
    keying->startListening({sending::KeyerMode::StraightKey, 20.0, false});
    {
        Rescue rescue(server, std::chrono::seconds(20));
        server.pause();
        QTest::qWait(3000);
        server.resume();
    }
    QTest::qWait(200);
    keyThroughTheAdapter("PARIS", 20.0);
    EXPECT_EQ(keying->text().toStdString(), "PARIS ");
}

// The inputs are opened, closed and given up on the adapters' thread: with the server
// stopped, the caller's thread goes on at once, says it is looking, and finds the inputs
// once the server answers again.
TEST_F(KeyingThroughJack, AStoppedServerHoldsUpNeitherOpeningNorClosingTheInputs) {
    QSignalSpy looking(keying.get(), &keying::KeyingService::midiInputsLooking);
    QSignalSpy found(keying.get(), &keying::KeyingService::midiInputsFound);
    Rescue rescue(server, std::chrono::seconds(15));
    server.pause();
    keying->useMidiInputs(true);
    EXPECT_EQ(looking.count(), 1);
    bool loopRan = false;
    QTimer::singleShot(0, [&] { loopRan = true; });
    QTest::qWait(300);
    EXPECT_TRUE(loopRan);
    keying->useMidiInputs(false);
    keying->useMidiInputs(true);
    EXPECT_EQ(looking.count(), 2);
    server.resume();
    rescue.end();
    EXPECT_FALSE(rescue.rescued()) << "the caller waited on the stopped server";
    ASSERT_TRUE(found.wait(kWaitMs));

    Rescue closing(server, std::chrono::seconds(15));
    server.pause();
    keying->useMidiInputs(false);
    keying.reset(); // the program's end, with the server stopped
    server.resume();
    closing.end();
    EXPECT_FALSE(closing.rescued()) << "closing waited on the stopped server";
}

} // namespace
