// Tells the machine's own stalls apart from the program's: one real-time thread pinned to
// each core wakes every 5 ms until the probe is sent SIGINT or SIGTERM, then reports how
// late its wake-ups came. A core whose thread was held up for 100 ms while the
// synthesizer's stream ran dry is a machine (or, on a virtual machine, a host) that stopped
// that core, which no queue short of the stall can bridge. Run beside synth_dropouts by
// synth_dropouts.sh.
// Usage: stall_probe &  ...  kill -TERM $!
#include "percentile.h"
#include "timer/thread_timing.h"

#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace {

using namespace tonewick;
using bench::percentile;

constexpr std::int64_t kPeriodNs = 5'000'000;
constexpr std::int64_t kReportedNs = 20'000'000; ///< wake-ups this late are listed one by one
constexpr int kPriority = 10; ///< below the synthesizer's render thread, above everything else

struct Stall {
    double atSeconds;
    double lateMs;
};

struct CoreReport {
    int core = 0;
    std::vector<double> lateMs;
    std::vector<Stall> stalls;
};

void pinToCore(int core) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(core, &set);
    pthread_setaffinity_np(pthread_self(), sizeof(set), &set); // refused: it roams
}

void probe(CoreReport& report, std::int64_t startNs, const std::atomic_bool& stop) {
    pinToCore(report.core);
    timer::raiseToRealTime(0, kPriority); // refused: stays as it is
    timer::useFineTimerSlack();
    for (std::int64_t deadline = startNs + kPeriodNs; !stop.load(); deadline += kPeriodNs) {
        timer::sleepUntil(deadline);
        const std::int64_t late = timer::monotonicNanoseconds() - deadline;
        report.lateMs.push_back(double(late) / 1e6);
        if (late >= kReportedNs) {
            report.stalls.push_back({double(deadline - startNs) / 1e9, double(late) / 1e6});
        }
        // A long stall skips the deadlines it slept through rather than counting each.
        while (deadline + kPeriodNs < timer::monotonicNanoseconds()) {
            deadline += kPeriodNs;
        }
    }
}

void print(CoreReport& report) {
    const double worst =
        report.lateMs.empty() ? 0.0 : *std::max_element(report.lateMs.begin(), report.lateMs.end());
    std::printf("core %d: %zu wake-ups, 99.9th percentile %.1f ms late, worst %.1f ms; %zu at "
                "least %lld ms late\n",
                report.core, report.lateMs.size(), percentile(report.lateMs, 0.999), worst,
                report.stalls.size(), static_cast<long long>(kReportedNs / 1'000'000));
    for (const Stall& stall : report.stalls) {
        std::printf("  at %.2f s: %.1f ms late\n", stall.atSeconds, stall.lateMs);
    }
}

} // namespace

int main() {
    // Blocked before the probes start, so that they inherit it and only this thread takes
    // the signal that ends the run.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    const long cores = std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
    const std::int64_t startNs = timer::monotonicNanoseconds();
    std::atomic_bool stop{false};
    std::vector<CoreReport> reports(static_cast<std::size_t>(cores));
    std::vector<std::thread> threads;
    for (int core = 0; core < cores; ++core) {
        reports[static_cast<std::size_t>(core)].core = core;
        threads.emplace_back(probe, std::ref(reports[static_cast<std::size_t>(core)]), startNs,
                             std::cref(stop));
    }
    int signal = 0;
    sigwait(&endSignals, &signal);
    stop.store(true);
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (CoreReport& report : reports) {
        print(report);
    }
    return 0;
}
