// The real time base: its grid and its waits, on the machine's own clock.
#include "timer/Z_timer.h"
#include "timer/refresh_signal.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using tonewick::timer::MonotonicRefreshSignal;
using tonewick::timer::TZTimer;

TEST(MonotonicRefreshSignal, AWaitReturnsOnceItsTransitionHasHappened) {
    MonotonicRefreshSignal signal;
    // By the timer's own rounding, 331 transitions are a 5 ms tick and 3181 a 48 ms one; 0 asks
    // for a transition that has already been reached.
    for (const std::int64_t ahead : {0, 1, 7, 331, 3181}) {
        const std::int64_t target = signal.currentTransition() + ahead;
        signal.waitForTransition(target);
        EXPECT_GE(signal.currentTransition(), target);
    }
}

TEST(MonotonicRefreshSignal, AWaitForAPastTransitionReturnsAtOnce) {
    MonotonicRefreshSignal signal;
    const std::int64_t now = signal.currentTransition();
    signal.waitForTransition(now - 100);
    EXPECT_LT(signal.currentTransition(), now + 6627) << "waited a whole 100 ms";
}

TEST(MonotonicRefreshSignal, TheSleepGuardCanBeTuned) {
    MonotonicRefreshSignal signal;
    signal.setSleepGuard(std::chrono::microseconds(50));
    EXPECT_EQ(signal.sleepGuard(), std::chrono::microseconds(50));
    const std::int64_t target = signal.currentTransition() + 200;
    signal.waitForTransition(target);
    EXPECT_GE(signal.currentTransition(), target);
}

TEST(TZTimerOnTheClock, TicksARunOfOneMillisecondTicks) {
    TZTimer timer;
    int ticks = 0;
    timer.SetOnTimer([&ticks, &timer](QObject*) {
        // Disabling calls Rearm, which ends the run after this tick; the default timeout would let
        // it go on to 10001 ticks.
        if (++ticks == 20) {
            timer.SetEnabled(false);
        }
    });
    timer.SetInterval(1);
    MonotonicRefreshSignal clock;
    const std::int64_t start = clock.currentTransition();
    timer.SetEnabled(true);
    QCoreApplication::sendPostedEvents(nullptr, TZTimer::WM_ZTIMER_RUN);
    EXPECT_EQ(ticks, 20);
    // One millisecond is 10 tenths, 66.27 transitions, rounded to 66. countOneTick credits one
    // passed transition at most, so a tick is never shorter than that, and twenty span at least
    // 1320 from a start read before enabling.
    EXPECT_GE(clock.currentTransition() - start, 20 * 66);
}

} // namespace
