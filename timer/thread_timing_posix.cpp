#include "timer/thread_timing.h"

#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <time.h>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace tonewick::timer {

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
// High enough to run ahead of ordinary threads, low enough to leave audio servers, which
// usually run at 70 and above, ahead of us.
constexpr int kRealTimePriority = 30;

} // namespace

std::int64_t monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * kNanosecondsPerSecond + now.tv_nsec;
}

void sleepUntil(std::int64_t deadlineNs) {
    timespec deadline{};
    deadline.tv_sec = deadlineNs / kNanosecondsPerSecond;
    deadline.tv_nsec = deadlineNs % kNanosecondsPerSecond;
    // EINTR just means an earlier wake-up; the caller polls the clock for the rest.
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr);
}

void useFineTimerSlack() {
    thread_local bool done = false;
    if (!done) {
        prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
        done = true;
    }
}

void pauseBriefly() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

void RealTimePriority::raise() {
    if (raised_) {
        return;
    }
    thread_ = pthread_self();
    sched_param previous{};
    if (pthread_getschedparam(thread_, &previousPolicy_, &previous) != 0) {
        return;
    }
    previousPriority_ = previous.sched_priority;
    if (previousPolicy_ == SCHED_FIFO || previousPolicy_ == SCHED_RR) {
        return;
    }
    sched_param raised{};
    raised.sched_priority = kRealTimePriority;
    raised_ = pthread_setschedparam(thread_, SCHED_FIFO, &raised) == 0;
}

void RealTimePriority::restore() {
    if (raised_) {
        sched_param previous{};
        previous.sched_priority = previousPriority_;
        pthread_setschedparam(thread_, previousPolicy_, &previous);
        raised_ = false;
    }
}

} // namespace tonewick::timer
