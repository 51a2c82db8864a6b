#include "timer/Z_timer.h"

#include "support/fake_refresh_signal.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace {

using tonewick::testing::FakeRefreshSignal;
using tonewick::timer::FloatingPointError;
using tonewick::timer::TZTimer;

// Reads the policy of the calling thread. Runs are delivered on the test's thread, so a call made
// from inside a wait sees the policy that the run put in place.
int schedulingPolicy() {
    int policy = 0;
    sched_param param{};
    pthread_getschedparam(pthread_self(), &policy, &param);
    return policy;
}

// Receives runFailed with the sender Qt reports, as the error display would.
class ErrorDisplay : public QObject {
public:
    void show(const QString& message) {
        // sender() is valid only while the signal is being delivered, so it is saved along with
        // the text, at the same index.
        messages.push_back(message);
        senders.push_back(sender());
    }
    std::vector<QString> messages;
    std::vector<QObject*> senders;
};

class TimerTest : public ::testing::Test {
protected:
    TimerTest() {
        // Replaces the clock-driven default before a run can start.
        timer.setRefreshSignal(signal);
        QObject::connect(&timer, &TZTimer::runFailed, &display, &ErrorDisplay::show);
    }
    // A null receiver means every object. This body runs before the members are destroyed, so
    // requests that a test left undelivered go first.
    ~TimerTest() override { QCoreApplication::removePostedEvents(nullptr); }

    // Setting the handler calls Rearm, so on a timer that is already enabled this also queues a
    // run.
    void countTicks() {
        timer.SetOnTimer([this](QObject* sender) {
            ++ticks;
            EXPECT_EQ(sender, &timer);
        });
    }
    // Delivers the run requests queued now (not those posted while they run).
    void deliverQueuedRuns() {
        QCoreApplication::sendPostedEvents(nullptr, TZTimer::WM_ZTIMER_RUN);
    }

    // Shared with the timer, so a test moves and reads the same time base that the run counts on.
    std::shared_ptr<FakeRefreshSignal> signal = std::make_shared<FakeRefreshSignal>();
    TZTimer timer;
    ErrorDisplay display;
    int ticks = 0;
};

TEST_F(TimerTest, StartsDisabledWithTheDefaults) {
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 100.0L);
    EXPECT_EQ(timer.TimeoutSeconds(), 10);
    EXPECT_EQ(timer.queuedRuns(), 0);
}

struct IntervalCase {
    long double milliseconds;
    long double readBack;
    std::int64_t toggles;
};

// A long double's padding bytes are not part of its value; print the numbers instead.
void PrintTo(const IntervalCase& c, std::ostream* out) {
    *out << static_cast<double>(c.milliseconds) << " ms";
}

class IntervalRounding : public TimerTest, public ::testing::WithParamInterface<IntervalCase> {};

// The interval is kept in tenths (ties to even, at least one); a tick is that many tenths
// of transitions, rounded the same way.
TEST_P(IntervalRounding, KeepsTenthsAndCountsTheirTransitions) {
    countTicks();
    // With no timeout maxTicks is 0, and the first tick already exceeds it: the run makes one tick
    // and so one wait.
    timer.SetTimeoutSeconds(0);
    timer.SetInterval(GetParam().milliseconds);
    EXPECT_EQ(timer.Interval(), GetParam().readBack);

    const std::int64_t start = signal->now;
    timer.SetEnabled(true);
    deliverQueuedRuns();
    ASSERT_EQ(signal->waits.size(), 1U);
    EXPECT_EQ(signal->waits[0] - start, GetParam().toggles);
}

// For 0.25 ms, 2.5 tenths round to the even 2, and 2 × 6.6269 = 13.25 gives 13 transitions. For
// 0.75 ms, 7.5 tenths round to 8, and 53.02 gives 53. Zero and negative intervals become one
// tenth, 6.63, so 7.
INSTANTIATE_TEST_SUITE_P(Table, IntervalRounding,
                         ::testing::Values(IntervalCase{0, 0.1L, 7}, IntervalCase{-3, 0.1L, 7},
                                           IntervalCase{0.25L, 0.2L, 13},
                                           IntervalCase{0.75L, 0.8L, 53}, IntervalCase{5, 5, 331},
                                           IntervalCase{10, 10, 663}, IntervalCase{48, 48, 3181},
                                           IntervalCase{50, 50, 3313},
                                           IntervalCase{100, 100, 6627}));

TEST_F(TimerTest, IntervalOutOfRangeThrowsAndChangesNothing) {
    countTicks();
    timer.SetEnabled(true);
    // Empties the queue while the timer stays enabled with a handler, so a Rearm after a rejected
    // value would show up as a queued run.
    deliverQueuedRuns();
    // The limit applies after multiplying by 10: 214748364.8 gives 2147483648, one above the
    // 32-bit maximum, and -214748364.9 gives one below the minimum. NaN fails the range check
    // because its comparisons are false.
    for (const long double value :
         {214748364.8L, -214748364.9L, 1e30L, std::numeric_limits<long double>::quiet_NaN(),
          std::numeric_limits<long double>::infinity()}) {
        try {
            timer.SetInterval(value);
            ADD_FAILURE() << "no error for " << static_cast<double>(value);
        } catch (const FloatingPointError& error) {
            EXPECT_STREQ(error.what(), "Invalid floating point operation");
        }
        EXPECT_EQ(timer.Interval(), 100.0L);
        EXPECT_EQ(timer.queuedRuns(), 0);
    }
    timer.SetInterval(214748364.7L); // the largest value that fits
    EXPECT_EQ(timer.Interval(), 214748364.7L);
}

TEST_F(TimerTest, PostsOnlyWhenEnabledWithAHandler) {
    timer.SetEnabled(true);
    EXPECT_EQ(timer.queuedRuns(), 0) << "no handler, no request";
    countTicks();
    EXPECT_EQ(timer.queuedRuns(), 1) << "setting the handler re-arms";
    timer.SetEnabled(true);
    EXPECT_EQ(timer.queuedRuns(), 1) << "an equal Enabled does nothing";
    timer.SetTimeoutSeconds(3);
    EXPECT_EQ(timer.queuedRuns(), 1) << "TimeoutSeconds is a plain store";
    timer.SetInterval(100);
    EXPECT_EQ(timer.queuedRuns(), 2) << "an unchanged Interval still re-arms";
    timer.SetEnabled(false);
    timer.SetInterval(20);
    EXPECT_EQ(timer.queuedRuns(), 2) << "disabled, nothing is posted";
}

// Enabling posts the first request and the interval write the second. Each run clears
// stopRequested as it starts, so the second write does not cancel the first run.
TEST_F(TimerTest, TwoRequestsGiveTwoRuns) {
    countTicks();
    timer.SetTimeoutSeconds(0);
    timer.SetEnabled(true);
    timer.SetInterval(5);
    ASSERT_EQ(timer.queuedRuns(), 2);
    deliverQueuedRuns();
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(timer.queuedRuns(), 0);
}

// Turning Enabled off cannot withdraw a queued request: it still starts a run and ticks.
TEST_F(TimerTest, AQueuedRequestRunsAfterDisabling) {
    countTicks();
    timer.SetTimeoutSeconds(0);
    timer.SetEnabled(true);
    // This sets stopRequested, but RunTicks clears it again and does not look at enabled.
    timer.SetEnabled(false);
    deliverQueuedRuns();
    EXPECT_EQ(ticks, 1);
}

struct TimeoutCase {
    std::int32_t timeoutSeconds;
    long double intervalMs;
    int ticks;
};

void PrintTo(const TimeoutCase& c, std::ostream* out) {
    *out << c.timeoutSeconds << " s at " << static_cast<double>(c.intervalMs) << " ms";
}

class Timeout : public TimerTest, public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(Timeout, ARunThatNothingEndsStopsAfterMaxTicksPlusOne) {
    countTicks();
    timer.SetInterval(GetParam().intervalMs);
    timer.SetTimeoutSeconds(GetParam().timeoutSeconds);
    // The earlier writes posted nothing because the timer was disabled, so the ticks counted below
    // belong to one run.
    timer.SetEnabled(true);
    deliverQueuedRuns();
    EXPECT_EQ(ticks, GetParam().ticks);
    EXPECT_EQ(timer.ticksInRun(), GetParam().ticks);
}

// maxTicks is the timeout in tenths divided by the interval in tenths, truncated: 10 s at 48 ms is
// 100000 / 480 = 208.3, so 208, and the run stops at tick 209, the first above it. A negative
// timeout gives a negative maximum, which the first tick exceeds.
INSTANTIATE_TEST_SUITE_P(Table, Timeout,
                         ::testing::Values(TimeoutCase{10, 5, 2001}, TimeoutCase{10, 48, 209},
                                           TimeoutCase{1, 100, 11}, TimeoutCase{1, 30, 34},
                                           TimeoutCase{0, 10, 1}, TimeoutCase{-5, 10, 1}));

TEST_F(TimerTest, APropertyWriteInTheHandlerEndsTheRunAfterItsTick) {
    timer.SetOnTimer([this](QObject*) {
        ++ticks;
        timer.SetInterval(10); // enabled: ends this run and queues the next
    });
    timer.SetEnabled(true);
    deliverQueuedRuns();
    // The timeout alone would have allowed 101 ticks at 100 ms.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(timer.queuedRuns(), 1);
    deliverQueuedRuns();
    EXPECT_EQ(ticks, 2);
}

// The count is read from the grid: every transition that passed while the handler ran
// counts, so the tempo never depends on the handler. Only a handler that outlasted the rest
// of the interval makes its tick late; that tick fires at once and the count goes on from it.
TEST_F(TimerTest, TransitionsDuringTheHandlerAllCount) {
    const std::vector<std::int64_t> handlerCosts{0, 1, 2, 330, 500, 0};
    std::vector<std::int64_t> fired;
    timer.SetOnTimer([&](QObject*) {
        fired.push_back(signal->now);
        signal->advance(handlerCosts[fired.size() - 1]);
        if (fired.size() == handlerCosts.size()) {
            timer.Rearm();
        }
    });
    timer.SetInterval(5);
    const std::int64_t start = signal->now;
    timer.SetEnabled(true);
    deliverQueuedRuns();

    const std::vector<std::int64_t> expected{start + 331,     start + 2 * 331,
                                             start + 3 * 331, start + 4 * 331,
                                             start + 5 * 331, start + 5 * 331 + 500};
    EXPECT_EQ(fired, expected);
}

// Playback runs one tick per run: the next run is requested during the tick and starts
// after a round trip through the event loop. However long that takes (less than a tick),
// the tick after it stays on the grid; a run requested outside any tick starts afresh.
TEST_F(TimerTest, ARunRequestedDuringATickCountsOnFromThatTick) {
    std::vector<std::int64_t> fired;
    timer.SetOnTimer([&](QObject*) {
        fired.push_back(signal->now);
        timer.SetEnabled(false);
        timer.SetEnabled(true);
    });
    timer.SetInterval(10);
    const std::int64_t start = signal->now;
    timer.SetEnabled(true);
    for (const std::int64_t roundTrip : {0, 1, 2, 40, 662}) {
        deliverQueuedRuns();
        signal->advance(roundTrip);
    }
    const std::vector<std::int64_t> onTheGrid{start + 663, start + 2 * 663, start + 3 * 663,
                                              start + 4 * 663, start + 5 * 663};
    EXPECT_EQ(fired, onTheGrid);

    timer.SetEnabled(false);
    QCoreApplication::removePostedEvents(nullptr);
    signal->advance(5000);
    const std::int64_t restart = signal->now;
    timer.SetEnabled(true); // outside a tick: a fresh start
    deliverQueuedRuns();
    EXPECT_EQ(fired.back(), restart + 663);
}

// An exact interval (a drill's speed, 600 / WPM ms) falls on the transition nearest to each
// tick's exact time: never more than half a transition off, however many ticks.
TEST_F(TimerTest, AnExactIntervalPutsEveryTickOnItsNearestTransition) {
    std::vector<std::int64_t> fired;
    timer.SetOnTimer([&](QObject*) {
        fired.push_back(signal->now);
        timer.SetEnabled(false);
        timer.SetEnabled(true);
    });
    const std::chrono::nanoseconds tick(13'636'364); // 44 WPM
    timer.SetExactInterval(tick);
    EXPECT_EQ(timer.Interval(), 136 / 10.0L);
    const std::int64_t start = signal->now;
    timer.SetEnabled(true);
    for (int i = 0; i < 2000; ++i) {
        deliverQueuedRuns();
    }
    ASSERT_EQ(fired.size(), 2000U);
    for (std::size_t k = 0; k < fired.size(); ++k) {
        const std::int64_t exactNs = static_cast<std::int64_t>(k + 1) * tick.count();
        const std::int64_t heldNs = (fired[k] - start) * tonewick::timer::kTransitionPeriodNs;
        ASSERT_LE(std::abs(heldNs - exactNs), tonewick::timer::kTransitionPeriodNs / 2)
            << "tick " << k + 1;
    }
}

// The grid is fixed: a run that starts before the next transition continues the count of
// the run before it, so one-tick runs add up without drift.
TEST_F(TimerTest, BackToBackRunsKeepTheGrid) {
    timer.SetOnTimer([this](QObject*) {
        ++ticks;
        // Writing true over true would do nothing, so Enabled goes off, which ends the run, and on
        // again, which queues the next.
        timer.SetEnabled(false);
        timer.SetEnabled(true);
    });
    timer.SetInterval(10);
    const std::int64_t start = signal->now;
    timer.SetEnabled(true);
    for (int run = 0; run < 4; ++run) {
        deliverQueuedRuns();
    }
    EXPECT_EQ(ticks, 4);
    // A run starts counting at the current transition, which here is still the target of the wait
    // before it: four ticks of 663 end at start + 2652.
    EXPECT_EQ(signal->waits.back(), start + 4 * 663);
}

TEST_F(TimerTest, AnErrorInTheHandlerEndsTheRunAndIsReportedByTheTimer) {
    timer.SetOnTimer([this](QObject*) {
        ++ticks;
        // HandleTimerMessage catches this, so it never unwinds into Qt's event delivery.
        throw std::runtime_error("The handler failed");
    });
    timer.SetEnabled(true);
    deliverQueuedRuns();
    EXPECT_EQ(ticks, 1);
    ASSERT_EQ(display.messages.size(), 1U);
    EXPECT_EQ(display.messages[0], QStringLiteral("The handler failed"));
    EXPECT_EQ(display.senders[0], &timer);
}

struct RunRangeCase {
    const char* name;
    long double intervalMs;
    std::int32_t timeoutSeconds;
};

void PrintTo(const RunRangeCase& rangeCase, std::ostream* out) {
    *out << rangeCase.name;
}

class RunRangeError : public TimerTest, public ::testing::WithParamInterface<RunRangeCase> {};

// A conversion out of range stops a run before it resets its fields or ticks.
TEST_P(RunRangeError, StopsTheRunBeforeItStarts) {
    countTicks();
    timer.SetInterval(GetParam().intervalMs);
    timer.SetTimeoutSeconds(GetParam().timeoutSeconds);
    timer.SetEnabled(true);
    deliverQueuedRuns();
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(signal->waits.empty());
    ASSERT_EQ(display.messages.size(), 1U);
    EXPECT_EQ(display.messages[0], QStringLiteral("Invalid floating point operation"));
    EXPECT_EQ(display.senders[0], &timer);
}

// Both settings are accepted when written and fail only when the run converts them. 2147483647
// tenths × 6.6269 is about 14 thousand million transitions; with a one-tenth interval, the largest
// timeout gives 2147483647 × 10000 ticks.
INSTANTIATE_TEST_SUITE_P(Table, RunRangeError,
                         ::testing::Values(RunRangeCase{"Toggles", 214748364.7L, 10},
                                           RunRangeCase{"MaxTicks", 0,
                                                        std::numeric_limits<std::int32_t>::max()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimerTest, ARunRaisesThePriorityAndRestoresItAfterAnError) {
    const int before = schedulingPolicy();
    int during = -1;
    signal->onWait = [&during] {
        during = schedulingPolicy();
        // Thrown from the wait, before the first tick. RunTicks restores the priority and
        // rethrows, and only then is the error reported.
        throw std::runtime_error("The time base failed");
    };
    countTicks();
    timer.SetEnabled(true);
    deliverQueuedRuns();
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(schedulingPolicy(), before);
    ASSERT_EQ(display.messages.size(), 1U);
    EXPECT_EQ(display.messages[0], QStringLiteral("The time base failed"));
    // Skipped only at the end, since the checks above hold whether or not the thread could be
    // raised.
    if (during != SCHED_FIFO) {
        GTEST_SKIP() << "real-time scheduling is not allowed here; restoring checked only";
    }
}

// Between two runs of a chain the thread stays raised, so that nothing delays the next run;
// it returns to normal when no run follows.
TEST_F(TimerTest, ThePriorityIsRestoredWhenNoRunFollows) {
    const int before = schedulingPolicy();
    std::vector<int> during;
    signal->onWait = [&during] { during.push_back(schedulingPolicy()); };
    timer.SetOnTimer([this](QObject*) {
        timer.SetEnabled(false);
        // The first two ticks queue another run before their own ends, so queuedRuns_ is 1 and the
        // priority is kept. The third leaves it at 0, and RunTicks restores the policy.
        if (++ticks < 3) {
            timer.SetEnabled(true);
        }
    });
    timer.SetEnabled(true);
    for (int run = 0; run < 3; ++run) {
        deliverQueuedRuns();
    }
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(schedulingPolicy(), before);
    // Each of the three runs makes one wait, so one policy is recorded per run.
    if (during != std::vector<int>(3, SCHED_FIFO)) {
        GTEST_SKIP() << "real-time scheduling is not allowed here; restoring checked only";
    }
}

TEST_F(TimerTest, RequestsQueuedForADestroyedTimerAreDropped) {
    auto doomed = std::make_unique<TZTimer>();
    doomed->setRefreshSignal(signal);
    doomed->SetOnTimer([this](QObject*) { ++ticks; });
    doomed->SetEnabled(true);
    // Destroying the timer deletes its receiver, and Qt drops the events still posted to it. The
    // handler counts into the fixture, which outlives the timer, so a stray run would show.
    doomed.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 0);
}

TEST_F(TimerTest, OtherEventsGetTheDefaultHandling) {
    countTicks();
    timer.SetEnabled(true);
    QEvent unhandled(QEvent::MouseButtonPress);
    EXPECT_FALSE(timer.HandleTimerMessage(&unhandled));
    // Type 1227 is in Qt's range for user events, one past the run request; only the exact type
    // may start a run.
    QEvent neighbour(static_cast<QEvent::Type>(TZTimer::WM_ZTIMER_RUN + 1));
    timer.HandleTimerMessage(&neighbour);
    EXPECT_EQ(ticks, 0);
    // The real request is still waiting: neither event was taken for it.
    EXPECT_EQ(timer.queuedRuns(), 1);
}

} // namespace
