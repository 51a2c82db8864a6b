#pragma once

#include "timer/refresh_signal.h"
#include "timer/thread_timing.h"

#include <QEvent>
#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace tonewick::timer {

/// @brief The error of a conversion to a signed 32-bit integer that falls out of range.
class FloatingPointError : public std::runtime_error {
public:
    FloatingPointError() : std::runtime_error("Invalid floating point operation") {}
};

class TZTimer;

/// @brief The timer's hidden receiver of run requests. It belongs to the timer (a child
/// object), so it lives on whichever thread the timer is moved to.
class TimerWindow final : public QObject {
public:
    explicit TimerWindow(TZTimer* timer);
    bool event(QEvent* message) override;
    /// @brief What any other object would do with @p message.
    bool defaultHandling(QEvent* message) { return QObject::event(message); }

private:
    TZTimer* timer_;
};

/// @brief A timer that raises OnTimer at a fixed interval, set in tenths of a millisecond.
///
/// A run is started by a request event posted to the timer's own receiver, so it begins from
/// the event loop of the timer's thread; inside a run the thread counts transitions of the
/// refresh signal, at real-time priority where the system allows it, and fires a tick each
/// time the count for one interval is reached. A run ends after the tick during which any
/// property write (Rearm) happened, or by its timeout.
class TZTimer : public QObject {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* sender)>;

    /// @brief The run request's event type.
    static constexpr QEvent::Type WM_ZTIMER_RUN = static_cast<QEvent::Type>(1226);
    /// @brief Transitions of the refresh signal in 0.1 ms: 100 / 15.09.
    static constexpr long double TogglesPerTenth = 6.6269052352551358516L;
    /// @brief Tenths of a millisecond per second, for the timeout.
    static constexpr long double TimeoutFactor = 10000.0L;

    explicit TZTimer(QObject* owner = nullptr);
    ~TZTimer() override;

    bool Enabled() const { return enabled; }
    /// @brief A changed value is stored, then Rearm; an equal value does nothing.
    void SetEnabled(bool value);

    /// @brief The interval in milliseconds (tenths / 10).
    long double Interval() const;
    /// @brief tenths := value × 10 rounded half to even (1 when that is 0 or less), then
    /// Rearm, even for an unchanged value. Out of the 32-bit range: throws
    /// FloatingPointError, stores nothing and posts nothing.
    void SetInterval(long double value);
    /// @brief An interval finer than a tenth (a drill's exact speed): every tick falls on
    /// the transition nearest to its exact time, so nothing drifts. Interval() reads it to
    /// the nearest tenth, which the timeout counts with; then Rearm. At least 1 ns.
    void SetExactInterval(std::chrono::nanoseconds value);

    const TNotifyEvent& OnTimer() const { return onTimer; }
    /// @brief Stores the handler, then Rearm.
    void SetOnTimer(TNotifyEvent handler);

    std::int32_t TimeoutSeconds() const { return timeoutSeconds; }
    /// @brief Plain store: a running run keeps going.
    void SetTimeoutSeconds(std::int32_t value) { timeoutSeconds = value; }

    /// @brief Ends the current run after its current tick, and posts one more run request
    /// when there is an interval, the timer is enabled and a handler is set.
    void Rearm();

    /// @brief Handles one event of the receiver: a run request starts a run; an error
    /// inside the run ends it and is reported by runFailed. Other events get the default.
    bool HandleTimerMessage(QEvent* message);

    /// @brief Returns the thread to its normal policy when it is still real-time from the
    /// last run (it stays so while the next run is queued). Whatever else the thread handles
    /// between two runs calls this first: only tick work runs at real-time priority.
    void leaveRealTime() { priority_.restore(); }

    /// @brief Run requests posted and not yet started.
    int queuedRuns() const { return queuedRuns_; }
    /// @brief Ticks fired in the current (or last) run.
    std::int32_t ticksInRun() const { return tickCount; }
    /// @brief While a tick fires: when it was due on the monotonic clock (nanoseconds), for a
    /// time base on that clock, which is what the handler's output is timed by: its
    /// transition, or for an exact interval the exact time that transition stands for. None
    /// outside a tick.
    std::optional<std::int64_t> tickDueNs() const;
    /// @brief The time base; the default emulates the refresh signal from the clock.
    void setRefreshSignal(std::shared_ptr<RefreshSignal> signal);
    RefreshSignal& refreshSignal() const { return *signal_; }

signals:
    /// @brief An error ended a run; its text, for the error display (the timer is the
    /// sender).
    void runFailed(const QString& message);

protected:
    /// @brief Calls the OnTimer handler, when one is set, with the timer as sender.
    virtual void FireTick();
    /// @brief One run: ticks until stopRequested is set or the timeout is reached.
    void RunTicks();
    /// @brief A run whose first tick counts from @p continueFrom (a run requested during a
    /// tick), else from now.
    void RunTicks(std::optional<std::int64_t> continueFrom);

private:
    void tickUntilStopped(std::int32_t toggles, std::int32_t maxTicks, std::int64_t last);
    void countOneTick(std::int32_t toggles, std::int64_t& last);
    std::int32_t nextToggles(std::int32_t toggles);

    TNotifyEvent onTimer;
    bool enabled = false;
    std::int32_t tickCount = 0;
    std::int32_t tenths = 1000;
    std::int32_t timeoutSeconds = 10;
    std::int32_t stopRequested = 0;
    TimerWindow* timerWindow;

    int queuedRuns_ = 0;
    bool firing_ = false;             ///< inside FireTick
    std::int64_t tickTransition_ = 0; ///< the transition the last tick fired on
    std::int64_t exactNs_ = 0;        ///< an exact interval; 0: tenths
    std::int64_t carryNs_ = 0;        ///< what the exact ticks so far are off their transitions
    std::shared_ptr<RefreshSignal> signal_;
    RealTimePriority priority_;
};

} // namespace tonewick::timer
