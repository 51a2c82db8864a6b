#include "timer/Z_timer.h"

#include "timer/thread_timing.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tonewick::timer {

namespace {

// Round half to even (the default rounding mode), checked against the 32-bit range; NaN
// fails the check as well.
std::int32_t toInt32(long double value) {
    constexpr auto low = static_cast<long double>(std::numeric_limits<std::int32_t>::min());
    constexpr auto high = static_cast<long double>(std::numeric_limits<std::int32_t>::max());
    if (!(value >= low && value <= high)) {
        throw FloatingPointError();
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t roundToInt32(long double value) {
    return toInt32(std::nearbyint(value));
}

std::int32_t truncateToInt32(long double value) {
    return toInt32(std::trunc(value));
}

// A run request; one posted during a tick carries that tick's transition, which the run's
// count goes on from.
class RunRequest final : public QEvent {
public:
    explicit RunRequest(std::optional<std::int64_t> from)
        : QEvent(TZTimer::WM_ZTIMER_RUN), continueFrom(from) {}
    std::optional<std::int64_t> continueFrom;
};

} // namespace

TimerWindow::TimerWindow(TZTimer* timer) : QObject(timer), timer_(timer) {}

bool TimerWindow::event(QEvent* message) {
    return timer_->HandleTimerMessage(message);
}

TZTimer::TZTimer(QObject* owner)
    : QObject(owner), timerWindow(new TimerWindow(this)),
      signal_(std::make_shared<MonotonicRefreshSignal>()) {}

TZTimer::~TZTimer() {
    enabled = false;
    Rearm();
    // Deleted here rather than with the base class's children, so it never calls into a
    // half-destroyed timer; requests still queued for it are dropped with it.
    delete timerWindow;
}

void TZTimer::SetEnabled(bool value) {
    if (value != enabled) {
        enabled = value;
        Rearm();
    }
}

long double TZTimer::Interval() const {
    return tenths / 10.0L;
}

void TZTimer::SetInterval(long double value) {
    const std::int32_t rounded = roundToInt32(value * 10.0L);
    tenths = rounded <= 0 ? 1 : rounded;
    exactNs_ = 0;
    carryNs_ = 0;
    Rearm();
}

void TZTimer::SetExactInterval(std::chrono::nanoseconds value) {
    constexpr long double kNsPerTenth = 100'000.0L;
    const std::int64_t ns = std::max<std::int64_t>(1, value.count());
    const std::int32_t rounded = roundToInt32(static_cast<long double>(ns) / kNsPerTenth);
    tenths = std::max(1, rounded);
    exactNs_ = ns;
    carryNs_ = 0;
    Rearm();
}

void TZTimer::SetOnTimer(TNotifyEvent handler) {
    onTimer = std::move(handler);
    Rearm();
}

void TZTimer::setRefreshSignal(std::shared_ptr<RefreshSignal> signal) {
    signal_ = std::move(signal);
}

void TZTimer::Rearm() {
    stopRequested = 1;
    if (tenths != 0 && enabled && onTimer) {
        // Every request is a separate event: Qt never merges posted events.
        ++queuedRuns_;
        QCoreApplication::postEvent(
            timerWindow,
            new RunRequest(firing_ ? std::optional<std::int64_t>(tickTransition_) : std::nullopt));
    }
}

bool TZTimer::HandleTimerMessage(QEvent* message) {
    if (message->type() != WM_ZTIMER_RUN) {
        leaveRealTime();
        return timerWindow->defaultHandling(message);
    }
    --queuedRuns_;
    try {
        const auto* request = dynamic_cast<RunRequest*>(message);
        RunTicks(request != nullptr ? request->continueFrom : std::nullopt);
    } catch (const std::exception& error) {
        emit runFailed(QString::fromUtf8(error.what()));
    } catch (...) {
        emit runFailed(QStringLiteral("Unknown error"));
    }
    return true;
}

std::optional<std::int64_t> TZTimer::tickDueNs() const {
    if (!firing_) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> at = signal_->transitionTimeNs(tickTransition_);
    // The carry is how far the exact ticks so far lie after their transitions.
    return at ? std::optional<std::int64_t>(*at + carryNs_) : std::nullopt;
}

void TZTimer::FireTick() {
    if (onTimer) {
        onTimer(this);
    }
}

namespace {

// Clears a flag however the handler leaves.
class FiringScope {
public:
    explicit FiringScope(bool& firing) : firing_(firing) { firing_ = true; }
    ~FiringScope() { firing_ = false; }
    FiringScope(const FiringScope&) = delete;
    FiringScope& operator=(const FiringScope&) = delete;

private:
    bool& firing_;
};

} // namespace

void TZTimer::RunTicks() {
    RunTicks(std::nullopt);
}

void TZTimer::RunTicks(std::optional<std::int64_t> continueFrom) {
    const std::int32_t toggles = roundToInt32(tenths * TogglesPerTenth);
    const std::int32_t maxTicks = truncateToInt32(timeoutSeconds * TimeoutFactor / tenths);
    stopRequested = 0;
    tickCount = 0;
    if (!continueFrom) {
        carryNs_ = 0; // a fresh start: the exact ticks count from here
    }
    priority_.raise();
    try {
        tickUntilStopped(toggles, maxTicks, continueFrom.value_or(signal_->currentTransition()));
    } catch (...) {
        priority_.restore();
        throw;
    }
    // With the next run already queued the thread stays real-time: dropping to normal
    // priority between two ticks would let any busy thread delay the next run, and a late
    // start lengthens the tick. Other work queued meanwhile drops it (leaveRealTime).
    if (queuedRuns_ == 0) {
        priority_.restore();
    }
}

void TZTimer::tickUntilStopped(std::int32_t toggles, std::int32_t maxTicks, std::int64_t last) {
    do {
        countOneTick(nextToggles(toggles), last);
        ++tickCount;
        tickTransition_ = last;
        {
            const FiringScope firing(firing_);
            FireTick();
        }
        if (tickCount > maxTicks) {
            stopRequested = 1;
        }
    } while (stopRequested == 0);
}

// An exact interval is no whole number of transitions: each tick takes the number that
// puts it nearest its exact time, and carries the rest to the next.
std::int32_t TZTimer::nextToggles(std::int32_t toggles) {
    if (exactNs_ == 0) {
        return toggles;
    }
    const std::int64_t wanted = carryNs_ + exactNs_;
    const std::int64_t count =
        std::max<std::int64_t>(1, (wanted + kTransitionPeriodNs / 2) / kTransitionPeriodNs);
    carryNs_ = wanted - count * kTransitionPeriodNs;
    return static_cast<std::int32_t>(count);
}

// The signal's transitions lie on a fixed grid, so counting n of them is waiting for the
// transition n after the last one counted, however long ago that was: what passed while
// the handler ran, or between two runs, is counted too. A tick whose transition has passed
// already (the thread was held up for longer than the rest of the interval) fires at once,
// and the count goes on from there rather than firing the ticks it missed in a burst.
void TZTimer::countOneTick(std::int32_t toggles, std::int64_t& last) {
    const std::int64_t now = signal_->currentTransition();
    const std::int64_t due = last + toggles;
    if (due < now) {
        last = now;
        return;
    }
    last = due;
    signal_->waitForTransition(last);
}

} // namespace tonewick::timer
