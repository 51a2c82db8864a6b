// Timing precision of playback on the real playback thread: every tick sends a message to a
// recording output, and the time from one send to the next is one tick as the listener
// would hear it. Reports the error of each tick against the interval, the mean tick, and
// the CPU the process used while playing.
//
//   build/bench/timing_bench [ticks] [sleep guard in µs]
#include "percentile.h"
#include "playback/playback_engine.h"
#include "playback/recording_output.h"
#include "process_usage.h"
#include "timer/refresh_signal.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using tonewick::bench::cpuSeconds;
using tonewick::bench::percentile;
using tonewick::playback::MessageLog;
using tonewick::playback::PlaybackEngine;
using tonewick::playback::RecordingOutput;
using Clock = std::chrono::steady_clock;

struct Settings {
    int ticks = 1000;
    long guardUs = -1; // the timer's own default
};

struct Stats {
    double median = 0;
    double p99 = 0;
    double max = 0;
};

// Every byte switches the note, so every tick after the lead-in sends one message.
std::string alternatingScript(int sends) {
    std::string script;
    for (int i = 0; i < sends; ++i) {
        script += i % 2 == 0 ? 't' : ' ';
    }
    return script + (sends % 2 == 0 ? "f" : " f");
}

Stats statsOf(const std::vector<double>& ticksUs, double referenceUs) {
    std::vector<double> signedErrors;
    std::vector<double> absoluteErrors;
    for (const double tick : ticksUs) {
        signedErrors.push_back(tick - referenceUs);
        absoluteErrors.push_back(std::abs(tick - referenceUs));
    }
    return {percentile(signedErrors, 0.5), percentile(absoluteErrors, 0.99),
            *std::max_element(absoluteErrors.begin(), absoluteErrors.end())};
}

std::shared_ptr<tonewick::timer::MonotonicRefreshSignal> timeBase(const Settings& settings) {
    auto signal = std::make_shared<tonewick::timer::MonotonicRefreshSignal>();
    if (settings.guardUs >= 0) {
        signal->setSleepGuard(std::chrono::microseconds(settings.guardUs));
    }
    return signal;
}

void measure(int intervalMs, const Settings& settings) {
    auto log = std::make_shared<MessageLog>(static_cast<std::size_t>(settings.ticks) + 16);
    PlaybackEngine engine(std::make_unique<RecordingOutput>(log), timeBase(settings));
    QEventLoop loop;
    QObject::connect(&engine, &PlaybackEngine::finished, &loop, &QEventLoop::quit);
    engine.loadScript(std::make_shared<const std::string>(alternatingScript(settings.ticks + 1)));

    const double cpuBefore = cpuSeconds();
    const auto wallBefore = Clock::now();
    engine.play(intervalMs);
    loop.exec();
    const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
    const double cpu = cpuSeconds() - cpuBefore;

    const auto messages = log->messages(); // the first is the Instrument, sent at opening
    std::vector<double> ticksUs;
    for (std::size_t i = 2; i < messages.size(); ++i) {
        ticksUs.push_back(
            std::chrono::duration<double, std::micro>(messages[i].sentAt - messages[i - 1].sentAt)
                .count());
    }
    const double nominalUs = intervalMs * 1000.0;
    const double toggles = std::nearbyint(intervalMs * 10 * 6.6269052352551358516);
    const double gridUs = toggles * 15.09;
    double sum = 0;
    for (const double tick : ticksUs) {
        sum += tick;
    }
    const double mean = sum / static_cast<double>(ticksUs.size());
    // The same without the ticks that a stall of the whole machine (over 1 ms) held up: the
    // drift that the round trip between ticks adds.
    double steadySum = 0;
    int steadyCount = 0;
    for (const double tick : ticksUs) {
        if (std::abs(tick - gridUs) <= 1000) {
            steadySum += tick;
            ++steadyCount;
        }
    }
    const double steadyMean = steadySum / steadyCount;
    const auto over = [&](double limitUs) {
        return std::count_if(ticksUs.begin(), ticksUs.end(),
                             [&](double tick) { return std::abs(tick - gridUs) > limitUs; });
    };
    const Stats nominal = statsOf(ticksUs, nominalUs);
    const Stats grid = statsOf(ticksUs, gridUs);
    std::printf("%4d ms %6zu ticks | vs interval: median %+8.2f p99 %8.2f max %8.2f | "
                "vs %4.0f x 15.09 us: median %+7.2f p99 %8.2f max %8.2f | "
                "mean %+.4f %% (vs grid %+.4f %%; without stalls %+.4f %%) | cpu %5.2f %% | "
                "off by >50 us: %td, >1 ms: %td\n",
                intervalMs, ticksUs.size(), nominal.median, nominal.p99, nominal.max, toggles,
                grid.median, grid.p99, grid.max, (mean / nominalUs - 1) * 100,
                (mean / gridUs - 1) * 100, (steadyMean / nominalUs - 1) * 100, cpu / wall * 100,
                over(50), over(1000));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Settings settings;
    if (argc > 1) {
        settings.ticks = std::max(10, std::atoi(argv[1]));
    }
    if (argc > 2) {
        settings.guardUs = std::atol(argv[2]);
    }
    std::printf("tick errors in us (median signed; p99 and max of the absolute error)\n");
    for (const int intervalMs : {5, 10, 48}) {
        measure(intervalMs, settings);
    }
    return 0;
}
