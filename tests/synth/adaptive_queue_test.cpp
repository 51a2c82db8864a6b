#include "support/pulse_server.h"

#include "playback/pulse_stream.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using tonewick::playback::PulseStream;
using tonewick::playback::PulseStreamSettings;
using tonewick::testing::PulseServer;

// A writer that renders silence and, when told, stalls once for as long as it is told.
struct StallingWriter {
    std::atomic<int> stallMs{0};

    static int render(void* self, int, int, float*[], int, float*[]) {
        auto* writer = static_cast<StallingWriter*>(self);
        const int stall = writer->stallMs.exchange(0);
        if (stall > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(stall));
        }
        return 0;
    }
};

class AdaptiveQueue : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()) << server.failure().toStdString(); }

    std::unique_ptr<PulseStream> open(bool interactive) {
        PulseStreamSettings settings;
        settings.queuedFrames = 1920;  // 40 ms
        settings.ceilingFrames = 9600; // 200 ms
        settings.interactive = interactive;
        std::string error;
        auto stream = PulseStream::start(settings, &StallingWriter::render, &writer, error);
        EXPECT_NE(stream, nullptr) << error;
        QThread::msleep(300);
        return stream;
    }

    // Stalls the writer @p times, each longer than the queue it has then, and lets the
    // stream catch up after each.
    void stall(PulseStream& stream, int times) {
        for (int i = 0; i < times; ++i) {
            writer.stallMs.store(stream.queuedMs() + 100);
            QThread::msleep(static_cast<unsigned long>(stream.queuedMs() + 500));
        }
    }

    PulseServer server;
    StallingWriter writer;
};

TEST_F(AdaptiveQueue, ARunWithoutAStallKeepsTheQueueShort) {
    auto stream = open(false);
    QThread::msleep(1500);
    EXPECT_EQ(stream->queuedMs(), 40);
    EXPECT_EQ(stream->underruns(), 0);
}

TEST_F(AdaptiveQueue, AStalledWriterMakesItGrowUpToTheCeilingAndNoFurther) {
    auto stream = open(false);
    stall(*stream, 1);
    EXPECT_GE(stream->underruns(), 1);
    EXPECT_GT(stream->queuedMs(), 40);
    stall(*stream, 6);
    EXPECT_EQ(stream->queuedMs(), 200);
    // A new run starts short again.
    stream->restartQueue();
    EXPECT_EQ(stream->queuedMs(), 40);
}

TEST_F(AdaptiveQueue, AnInteractiveStreamStaysShortThroughStalls) {
    auto stream = open(true);
    stall(*stream, 2);
    EXPECT_GE(stream->underruns(), 1);
    EXPECT_EQ(stream->queuedMs(), 40);
    stream->setInteractive(false);
    stall(*stream, 1);
    EXPECT_GT(stream->queuedMs(), 40);
    stream->setInteractive(true);
    EXPECT_EQ(stream->queuedMs(), 40);
}

} // namespace
