#include "support/pulse_server.h"

#include "tone_analysis.h"

#include "band/sound_engine.h"
#include "playback/midi_output.h"
#include "playback/pulse_stream.h"
#include "playback/timed_renderer.h"
#include "timer/thread_timing.h"

#include <QThread>

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace {

namespace midi = tonewick::playback::midi;
using tonewick::analysis::findToneRuns;
using tonewick::analysis::peak;
using tonewick::analysis::ToneRun;
using tonewick::playback::PulseStream;
using tonewick::playback::PulseStreamSettings;
using tonewick::playback::TimedRenderer;
using tonewick::testing::PulseServer;

constexpr double kRate = PulseStreamSettings{}.sampleRate;

double ms(std::size_t frames) {
    return static_cast<double>(frames) * 1000.0 / kRate;
}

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

// The synthesizer's renderer keying the click-free tone, stalled once when told.
struct StallingKeyer {
    TimedRenderer* renderer = nullptr;
    StallingWriter stalls;

    static int render(void* self, int len, int nfx, float* fx[], int nout, float* out[]) {
        auto* keyer = static_cast<StallingKeyer*>(self);
        StallingWriter::render(&keyer->stalls, len, nfx, fx, nout, out);
        return TimedRenderer::render(keyer->renderer, len, nfx, fx, nout, out);
    }
};

class AdaptiveQueue : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()) << server.failure().toStdString(); }

    std::unique_ptr<PulseStream> open(bool interactive, int queuedMs = 40, int ceilingMs = 200,
                                      tonewick::playback::RenderBlock render = nullptr,
                                      void* data = nullptr) {
        PulseStreamSettings settings;
        settings.queuedFrames = static_cast<int>(settings.sampleRate * queuedMs / 1000);
        settings.ceilingFrames = static_cast<int>(settings.sampleRate * ceilingMs / 1000);
        settings.interactive = interactive;
        settings.realtimePriority = 60; // as the synthesizer's, where the system allows it
        std::string error;
        auto stream =
            PulseStream::start(settings, render != nullptr ? render : &StallingWriter::render,
                               data != nullptr ? data : &writer, error);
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

    struct KeyedRun {
        int dits = 0;
        int grownAt = -1; ///< the dit the sender first saw a longer queue at; -1: never
        int underruns = 0;
        int nearMisses = 0;
        int latePosts = 0; ///< messages this thread woke too late to post before their sending
        /// The try says nothing of the lengths: the machine broke the sound or the sender.
        bool disturbed() const { return underruns > 0 || latePosts > 0; }
    };

    // Plays dits of kTickMs in a run through a new stream of @p queueMs, its ceiling
    // @p ceilingMs. With @p stallUntilGrown, stalls its writer a little longer every fifth dit
    // until the queue grows, then plays 40 dits more; else plays 40 dits and no stall.
    KeyedRun playDits(int queueMs, int ceilingMs, bool stallUntilGrown) {
        const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(
            new_fluid_settings(), &delete_fluid_settings);
        fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
        const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(
            new_fluid_synth(settings.get()), &delete_fluid_synth);
        TimedRenderer renderer(synth.get());
        tonewick::band::EngineSetup setup;
        setup.clickFreeTone = true;
        renderer.setSoundEngine(std::make_unique<tonewick::band::SoundEngine>(setup));
        StallingKeyer keyer;
        keyer.renderer = &renderer;
        auto stream = open(false, queueMs, ceilingMs, &StallingKeyer::render, &keyer);
        if (!stream) {
            return {};
        }
        KeyedRun run;
        // Posted a little ahead of their sending, so that a late wake-up of this thread under
        // a loaded test run is no late message; the clock places each by its sending all the
        // same. One posted after its sending all the same may be late, and the try says
        // nothing.
        std::thread sender([&] {
            tonewick::timer::raiseToRealTime(0, 60);
            const auto post = [&](std::uint32_t message, std::int64_t sentNs) {
                std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
                    std::chrono::nanoseconds(sentNs - 10'000'000)));
                renderer.post(message, sentNs);
                if (tonewick::playback::steadyNowNs() > sentNs) {
                    ++run.latePosts;
                }
            };
            constexpr auto kTickNs = static_cast<std::int64_t>(kTickMs * 1e6);
            const std::int64_t startNs = tonewick::playback::steadyNowNs() + 50'000'000;
            post(TimedRenderer::kRunStarts, startNs);
            int stallMs = queueMs / 8;
            const auto more = [&] {
                const int last = run.grownAt >= 0 ? run.grownAt + 40 : stallUntilGrown ? 200 : 40;
                return run.dits < std::min(200, last);
            };
            for (; more(); ++run.dits) {
                const std::int64_t onNs = startNs + kTickNs + 2 * kTickNs * run.dits;
                post(midi::kNoteOn, onNs);
                post(midi::kNoteOff, onNs + kTickNs);
                if (run.grownAt < 0 && stream->queuedMs() > queueMs) {
                    run.grownAt = run.dits;
                } else if (stallUntilGrown && run.grownAt < 0 && run.dits % 5 == 4) {
                    keyer.stalls.stallMs.store(stallMs);
                    stallMs += 2;
                }
            }
            post(TimedRenderer::kRunEnds, startNs + 2 * kTickNs * (run.dits + 1));
        });
        sender.join();
        QThread::msleep(300);
        run.underruns = stream->underruns();
        run.nearMisses = stream->nearMisses();
        return run;
    }

    // Plays until a try is not disturbed, at most kTries times; the runs of every try are
    // on the recording, the last try's last.
    KeyedRun playUndisturbed(int queueMs, int ceilingMs, bool stallUntilGrown) {
        KeyedRun run;
        for (int attempt = 1; attempt <= kTries && (attempt == 1 || run.disturbed()); ++attempt) {
            run = playDits(queueMs, ceilingMs, stallUntilGrown);
        }
        return run;
    }

    // The tone runs of the last @p dits dits on the recording, one per dit.
    std::vector<ToneRun> lastDits(int dits) {
        const std::vector<float> samples = server.stopRecording();
        EXPECT_GT(peak(samples), 0.1F) << "nothing was heard";
        const auto runs = findToneRuns(samples, 0.5F * peak(samples), 120);
        EXPECT_GE(static_cast<int>(runs.size()), dits);
        if (static_cast<int>(runs.size()) < dits) {
            return {};
        }
        return {runs.end() - dits, runs.end()};
    }

    // Every element and space of @p dits must be kTickMs long, within what @p allowedMs
    // gives for the element of its index.
    template <typename Allowance>
    static void expectEveryElementAndSpace(const std::vector<ToneRun>& dits, Allowance allowedMs) {
        for (std::size_t i = 0; i < dits.size(); ++i) {
            EXPECT_NEAR(ms(dits[i].end - dits[i].begin), kTickMs, allowedMs(i)) << "element " << i;
            if (i + 1 < dits.size()) {
                EXPECT_NEAR(ms(dits[i + 1].begin - dits[i].end), kTickMs, allowedMs(i))
                    << "space after element " << i;
            }
        }
    }

    // Half-amplitude edges of the click-free tone, measured on the recording.
    static constexpr double kMeasureMs = 1.5;
    static constexpr int kTries = 3;
    static constexpr double kTickMs = 24.0;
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
// first stall past the mark still leaves the sound some margin on a loaded machine. Should
// the machine's own hiccup on top of a stall drain the queue all the same, that try says
// nothing and a new stream tries again; a queue that doesn't grow on a near miss runs dry on
// every try, the last stall being as long as the queue.
class NearMiss : public AdaptiveQueue, public ::testing::WithParamInterface<int> {};

TEST_P(NearMiss, AStallThatNearlyDrainsTheQueueGrowsItBeforeAnyUnderrun) {
    const int first = GetParam();
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        auto stream = open(false, first, 2 * first);
        ASSERT_NE(stream, nullptr);
        for (int stallMs = first / 8; stallMs <= first && stream->queuedMs() == first;
             stallMs += 2) {
            writer.stallMs.store(stallMs);
            QThread::msleep(static_cast<unsigned long>(stallMs + 200));
        }
        if (stream->underruns() > 0) {
            continue;
        }
        EXPECT_EQ(stream->queuedMs(), 2 * first);
        EXPECT_GE(stream->nearMisses(), 1);
        EXPECT_GE(stream->lowestAheadMs(), 0);
        return;
    }
    FAIL() << "every try ran the queue dry";
}

INSTANTIATE_TEST_SUITE_P(FirstLengths, NearMiss, ::testing::Values(80, 200));

// A queue held at its length: the server takes the stream in chunks of about half of it,
// and the writer renders each chunk in one burst. Every element and space must be heard as
// long as it was sent, to the measure's own millisecond and a half: a clock that lost sight
// of the last burst's end placed every message a burst early, on the start of a later burst,
// and spaces came out 6 to 30 ms long at a 120 ms queue.
class SteadyQueue : public AdaptiveQueue, public ::testing::WithParamInterface<int> {};

TEST_P(SteadyQueue, EveryElementAndSpaceIsHeardAsLongAsItWasSent) {
    const int queueMs = GetParam();
    const KeyedRun run = playUndisturbed(queueMs, queueMs, false);
    ASSERT_FALSE(run.disturbed()) << "the machine disturbed every try";
    expectEveryElementAndSpace(lastDits(run.dits), [](std::size_t) { return kMeasureMs; });
}

INSTANTIATE_TEST_SUITE_P(QueueLengths, SteadyQueue, ::testing::Values(40, 120, 200));

// A run of dits at 24 ms ticks while the writer stalls a little longer each time until the
// queue grows. Every sample the queue grows by is rendered ahead of the speaker, and every
// later message goes that much later on the stream: a growth at once would lengthen the
// element or the space sounding then by all of it, a dit heard as a dah. Spread out, no
// element or space may change by more than a tenth and two blocks of the writer (it takes
// up the growth a block at a time, and a loaded machine's bursts may find two waiting),
// give or take the measure's own. Until the queue grows, the stalls leave it enough and
// every element is exact. A try the machine disturbed all the same says nothing of the
// lengths; a new stream tries again.
TEST_F(AdaptiveQueue, AQueueThatGrowsWhileARunSoundsKeepsEveryElementsLength) {
    const KeyedRun run = playUndisturbed(120, 240, true);
    ASSERT_FALSE(run.disturbed()) << "the machine disturbed every try";
    ASSERT_GE(run.nearMisses, 1) << "the queue never grew";
    const double blockMs = ms(static_cast<std::size_t>(PulseStreamSettings{}.blockFrames));
    const double growingMs = kTickMs / 10 + 2 * blockMs + kMeasureMs;
    // The sender sees the longer queue a dit or so after the server was asked for it.
    expectEveryElementAndSpace(lastDits(run.dits), [&](std::size_t i) {
        return static_cast<int>(i) + 2 < run.grownAt ? kMeasureMs : growingMs;
    });
}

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
