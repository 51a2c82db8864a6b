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

bool isRealTime(int policy) {
    policy &= ~SCHED_RESET_ON_FORK;
    return policy == SCHED_FIFO || policy == SCHED_RR;
}

// The calling thread goes through the threads library, which keeps its own copy of the
// thread's scheduling (pthread_getschedparam reads that copy); another thread can only be
// reached through the kernel, by its id.
std::optional<Scheduling> schedulingOf(pid_t thread) {
    Scheduling scheduling;
    sched_param param{};
    if (thread == 0) {
        if (pthread_getschedparam(pthread_self(), &scheduling.policy, &param) != 0) {
            return std::nullopt;
        }
    } else {
        scheduling.policy = sched_getscheduler(thread);
        if (scheduling.policy < 0 || sched_getparam(thread, &param) != 0) {
            return std::nullopt;
        }
    }
    scheduling.priority = param.sched_priority;
    return scheduling;
}

bool setFifo(pid_t thread, int priority) {
    sched_param param{};
    param.sched_priority = priority;
    return thread == 0 ? pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0
                       : sched_setscheduler(thread, SCHED_FIFO, &param) == 0;
}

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

std::optional<Scheduling> raiseToRealTime(pid_t thread, int priority) {
    const std::optional<Scheduling> previous = schedulingOf(thread);
    if (!previous || isRealTime(previous->policy) || !setFifo(thread, priority)) {
        return std::nullopt;
    }
    return previous;
}

void RealTimePriority::raise() {
    if (raised_) {
        return;
    }
    thread_ = pthread_self();
    if (const std::optional<Scheduling> previous = raiseToRealTime(0, kRealTimePriority)) {
        previous_ = *previous;
        raised_ = true;
    }
}

void RealTimePriority::restore() {
    if (raised_) {
        sched_param previous{};
        previous.sched_priority = previous_.priority;
        pthread_setschedparam(thread_, previous_.policy, &previous);
        raised_ = false;
    }
}

} // namespace tonewick::timer
