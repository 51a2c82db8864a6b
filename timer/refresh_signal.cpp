#include "timer/refresh_signal.h"

#include "timer/thread_timing.h"

namespace tonewick::timer {

namespace {

// Long enough to cover the kernel's usual wake-up lateness, so that the last stretch is
// polled; short enough that polling costs little of a core.
constexpr std::int64_t kDefaultGuardNs = 200'000;

} // namespace

MonotonicRefreshSignal::MonotonicRefreshSignal()
    : epochNs_(monotonicNanoseconds()), guardNs_(kDefaultGuardNs) {}

std::int64_t MonotonicRefreshSignal::currentTransition() {
    return (monotonicNanoseconds() - epochNs_) / kTransitionPeriodNs;
}

void MonotonicRefreshSignal::waitForTransition(std::int64_t transition) {
    const std::int64_t deadline = epochNs_ + transition * kTransitionPeriodNs;
    if (deadline - monotonicNanoseconds() > guardNs_) {
        useFineTimerSlack();
        sleepUntil(deadline - guardNs_);
    }
    while (monotonicNanoseconds() < deadline) {
        pauseBriefly();
    }
}

} // namespace tonewick::timer
