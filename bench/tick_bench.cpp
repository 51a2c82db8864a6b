// The tick, measured three ways on this machine at 5, 10 and 48 ms: Tonewick's timer on the
// real playback thread (every tick sends a message to a recording output, stamped when it
// leaves the player), a Morse library's own tone queue (libcw with no sound, every change of
// its key stamped in its keying callback), and this machine's limit: a thread at the same
// priority that sleeps to the very deadlines of Tonewick's grid and polls the rest, doing
// nothing else. Each run's ticks against the interval it keeps: the median error, the 99th
// percentile of the absolute error, and the tempo (the mean tick against the interval).
//
//   build/bench/tick_bench [ticks per interval, default 1000] [rounds, default 3]
#include "percentile.h"
#include "playback/playback_engine.h"
#include "playback/recording_output.h"
#include "timer/Z_timer.h"
#include "timer/refresh_signal.h"
#include "timer/thread_timing.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <libcw.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using tonewick::bench::percentile;
using tonewick::playback::MessageLog;
using tonewick::playback::PlaybackEngine;
using tonewick::playback::RecordingOutput;

// The ticks' grid: the Part's rounding of an interval to transitions of 15.09 us.
double gridUs(int intervalMs) {
    const double toggles = std::nearbyint(
        intervalMs * 10 * static_cast<double>(tonewick::timer::TZTimer::TogglesPerTenth));
    return toggles * tonewick::timer::kTransitionPeriodNs / 1000.0;
}

struct Figures {
    double medianUs = 0;
    double p99Us = 0;
    double tempoPercent = 0;
};

Figures figuresOf(const std::vector<std::int64_t>& stampsNs, double intervalUs) {
    std::vector<double> errors;
    std::vector<double> absolute;
    for (std::size_t i = 1; i < stampsNs.size(); ++i) {
        const double tick = double(stampsNs[i] - stampsNs[i - 1]) / 1000.0;
        errors.push_back(tick - intervalUs);
        absolute.push_back(std::abs(tick - intervalUs));
    }
    const double meanUs =
        double(stampsNs.back() - stampsNs.front()) / 1000.0 / double(stampsNs.size() - 1);
    return {percentile(errors, 0.5), percentile(absolute, 0.99),
            100.0 * (meanUs / intervalUs - 1.0)};
}

// Every byte switches the note, so every tick after the lead-in sends one message.
std::string alternatingScript(int sends) {
    std::string script;
    for (int i = 0; i < sends; ++i) {
        script += i % 2 == 0 ? 't' : ' ';
    }
    return script + (sends % 2 == 0 ? "f" : " f");
}

std::vector<std::int64_t> tonewickTicks(int intervalMs, int ticks) {
    auto log = std::make_shared<MessageLog>(static_cast<std::size_t>(ticks) + 16);
    PlaybackEngine engine(std::make_unique<RecordingOutput>(log));
    QEventLoop loop;
    QObject::connect(&engine, &PlaybackEngine::finished, &loop, &QEventLoop::quit);
    engine.loadScript(std::make_shared<const std::string>(alternatingScript(ticks + 1)));
    engine.play(intervalMs);
    loop.exec();
    std::vector<std::int64_t> stamps;
    const auto messages = log->messages(); // the first is the Instrument, sent at opening
    for (std::size_t i = 1; i < messages.size(); ++i) {
        stamps.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(
                             messages[i].sentAt.time_since_epoch())
                             .count());
    }
    return stamps;
}

// The best any timer can do here on the same deadlines: sleep to each (the same guard as
// the timer's) and poll the rest, at the same real-time priority, with nothing else to do.
std::vector<std::int64_t> limitTicks(int intervalMs, int ticks) {
    std::vector<std::int64_t> stamps;
    stamps.reserve(static_cast<std::size_t>(ticks));
    std::thread thread([&] {
        tonewick::timer::RealTimePriority priority;
        priority.raise();
        tonewick::timer::useFineTimerSlack();
        const auto stepNs = static_cast<std::int64_t>(std::llround(gridUs(intervalMs) * 1000.0));
        constexpr std::int64_t kGuardNs = 200'000;
        std::int64_t deadline = tonewick::timer::monotonicNanoseconds() + stepNs;
        for (int i = 0; i < ticks; ++i, deadline += stepNs) {
            tonewick::timer::sleepUntil(deadline - kGuardNs);
            while (tonewick::timer::monotonicNanoseconds() < deadline) {
                tonewick::timer::pauseBriefly();
            }
            stamps.push_back(tonewick::timer::monotonicNanoseconds());
        }
    });
    thread.join();
    return stamps;
}

std::mutex libcwMutex;
std::vector<std::int64_t>* libcwStamps = nullptr;

void keyed(void*, int) {
    const std::lock_guard lock(libcwMutex);
    if (libcwStamps != nullptr) {
        libcwStamps->push_back(tonewick::timer::monotonicNanoseconds());
    }
}

// Its tone queue holds a few thousand tones: fed as it plays, tone and silence by turns.
std::vector<std::int64_t> libcwTicks(int intervalMs, int ticks) {
    std::vector<std::int64_t> stamps;
    stamps.reserve(static_cast<std::size_t>(ticks) + 4);
    if (cw_generator_new(CW_AUDIO_NULL, nullptr) != CW_SUCCESS ||
        cw_generator_start() != CW_SUCCESS) {
        std::fprintf(stderr, "libcw: no generator\n");
        return stamps;
    }
    {
        const std::lock_guard lock(libcwMutex);
        libcwStamps = &stamps;
    }
    cw_register_keying_callback(&keyed, nullptr);
    for (int i = 0; i < ticks; ++i) {
        while (cw_get_tone_queue_length() > 1000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs * 100));
        }
        cw_queue_tone(intervalMs * 1000, i % 2 == 0 ? 600 : 0);
    }
    cw_wait_for_tone_queue();
    cw_register_keying_callback(nullptr, nullptr);
    cw_generator_stop();
    cw_generator_delete();
    const std::lock_guard lock(libcwMutex);
    libcwStamps = nullptr;
    return stamps;
}

void print(const char* who, int intervalMs, double referenceUs,
           const std::vector<std::int64_t>& stamps) {
    if (stamps.size() < 3) {
        std::printf("%4d ms  %-9s  too few ticks (%zu)\n", intervalMs, who, stamps.size());
        return;
    }
    const Figures figures = figuresOf(stamps, referenceUs);
    std::printf("%4d ms  %-9s  %5zu ticks  against %9.2f us: median %+8.2f us, p99 %8.2f us, "
                "tempo %+.4f %%\n",
                intervalMs, who, stamps.size() - 1, referenceUs, figures.medianUs, figures.p99Us,
                figures.tempoPercent);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int ticks = argc > 1 ? std::max(10, std::atoi(argv[1])) : 1000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    std::printf("each tick against the interval its timer keeps (Tonewick and the limit: the\n"
                "interval's transitions of 15.09 us; libcw: the interval itself)\n");
    for (const int intervalMs : {5, 10, 48}) {
        const int count = intervalMs == 48 ? std::max(10, ticks / 5) : ticks;
        for (int round = 0; round < rounds; ++round) {
            print("Tonewick", intervalMs, gridUs(intervalMs), tonewickTicks(intervalMs, count));
            print("libcw", intervalMs, intervalMs * 1000.0, libcwTicks(intervalMs, count));
            print("limit", intervalMs, gridUs(intervalMs), limitTicks(intervalMs, count));
        }
    }
    return 0;
}
