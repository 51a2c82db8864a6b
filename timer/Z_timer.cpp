#include "timer/Z_timer.h"

#include "timer/thread_timing.h"

#include <QCoreApplication>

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
        QCoreApplication::postEvent(timerWindow, new QEvent(WM_ZTIMER_RUN));
    }
}

bool TZTimer::HandleTimerMessage(QEvent* message) {
    if (message->type() != WM_ZTIMER_RUN) {
        leaveRealTime();
        return timerWindow->defaultHandling(message);
    }
    --queuedRuns_;
    try {
        RunTicks();
    } catch (const std::exception& error) {
        emit runFailed(QString::fromUtf8(error.what()));
    } catch (...) {
        emit runFailed(QStringLiteral("Unknown error"));
    }
    return true;
}

void TZTimer::FireTick() {
    if (onTimer) {
        onTimer(this);
    }
}

void TZTimer::RunTicks() {
    const std::int32_t toggles = roundToInt32(tenths * TogglesPerTenth);
    const std::int32_t maxTicks = truncateToInt32(timeoutSeconds * TimeoutFactor / tenths);
    stopRequested = 0;
    tickCount = 0;
    priority_.raise();
    try {
        tickUntilStopped(toggles, maxTicks);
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

void TZTimer::tickUntilStopped(std::int32_t toggles, std::int32_t maxTicks) {
    std::int64_t last = signal_->currentTransition();
    do {
        countOneTick(toggles, last);
        ++tickCount;
        FireTick();
        if (tickCount > maxTicks) {
            stopRequested = 1;
        }
    } while (stopRequested == 0);
}

// The signal's transitions lie on a fixed grid, so counting n of them is waiting for the
// transition n after the last one counted. Whatever happened while the handler ran counts
// as one transition at most: the rest of the count starts from the latest transition.
void TZTimer::countOneTick(std::int32_t toggles, std::int64_t& last) {
    std::int32_t remaining = toggles;
    const std::int64_t now = signal_->currentTransition();
    if (now > last && remaining > 0) {
        last = now;
        --remaining;
    }
    if (remaining > 0) {
        last += remaining;
        signal_->waitForTransition(last);
    }
}

} // namespace tonewick::timer
