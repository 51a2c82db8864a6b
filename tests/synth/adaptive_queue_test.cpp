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

    std::unique_ptr<PulseStream> open(bool interactive, int queuedMs = 40, int ceilingMs = 200) {
        PulseStreamSettings settings;
        settings.queuedFrames = static_cast<int>(settings.sampleRate * queuedMs / 1000);
        settings.ceilingFrames = static_cast<int>(settings.sampleRate * ceilingMs / 1000);
        settings.interactive = interactive;
        settings.realtimePriority = 60; // as the synthesizer's, where the system allows it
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

// A deep first queue, so that the machine's own hiccups under a loaded test run are no
// near miss: only the writer's stalls count.
TEST_F(AdaptiveQueue, ARunWithoutAStallKeepsTheQueueAtItsFirstLength) {
    auto stream = open(false, 200, 400);
    QThread::msleep(1500);
    EXPECT_EQ(stream->queuedMs(), 200);
    EXPECT_EQ(stream->underruns(), 0);
    EXPECT_EQ(stream->nearMisses(), 0);
    EXPECT_GT(stream->lowestAheadMs(), 0);
}

// Stalls a little longer each time: the queue must grow while a stall still leaves some of
// it, before the first underrun, whatever length it starts at. Small steps, so that the
// first stall past the mark still leaves the sound some margin on a loaded machine.
class NearMiss : public AdaptiveQueue, public ::testing::WithParamInterface<int> {};

TEST_P(NearMiss, AStallThatNearlyDrainsTheQueueGrowsItBeforeAnyUnderrun) {
    const int first = GetParam();
    auto stream = open(false, first, 2 * first);
    for (int stallMs = first / 8; stallMs <= first && stream->queuedMs() == first; stallMs += 2) {
        writer.stallMs.store(stallMs);
        QThread::msleep(static_cast<unsigned long>(stallMs + 200));
    }
    EXPECT_EQ(stream->queuedMs(), 2 * first);
    EXPECT_EQ(stream->underruns(), 0);
    EXPECT_GE(stream->nearMisses(), 1);
    EXPECT_GE(stream->lowestAheadMs(), 0);
}

INSTANTIATE_TEST_SUITE_P(FirstLengths, NearMiss, ::testing::Values(80, 200));

TEST_F(AdaptiveQueue, AnUnderrunTakesTheQueueToItsCeilingAndNoFurther) {
    auto stream = open(false);
    stall(*stream, 1);
    EXPECT_GE(stream->underruns(), 1);
    EXPECT_EQ(stream->queuedMs(), 200);
    stall(*stream, 2);
    EXPECT_EQ(stream->queuedMs(), 200);
    // A new run starts short again.
    stream->restartQueue();
    EXPECT_EQ(stream->queuedMs(), 40);
    EXPECT_EQ(stream->lowestAheadMs(), -1);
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
