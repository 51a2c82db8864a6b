#pragma once

#include <QAbstractEventDispatcher>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace tonewick::playback {

/// @brief The playback thread's event dispatcher: posted events and timers only, with no
/// system call between two events when the next one is already queued.
///
/// Each tick of playback is a run request that the tick before it posted, so the time from
/// one tick's end to the next one's start is part of the tick. Qt's general dispatchers
/// poll their file descriptors and signal an event file on every post: a few system calls,
/// which in a virtual machine cost several microseconds each and would lengthen every tick.
/// This one hands queued events straight on and only blocks, on a condition variable, when
/// nothing is queued. The playback thread has no sockets.
class PlaybackEventDispatcher final : public QAbstractEventDispatcher {
public:
    using QAbstractEventDispatcher::QAbstractEventDispatcher;

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;

    void registerSocketNotifier(QSocketNotifier* notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* notifier) override;

    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType,
                       QObject* object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timerId) override;

    void wakeUp() override;
    void interrupt() override;

private:
    using Clock = std::chrono::steady_clock;
    struct Timer {
        int id;
        std::chrono::milliseconds interval;
        Qt::TimerType type;
        QObject* object;
        Clock::time_point due;
    };

    bool fireDueTimers();
    void waitForWork();
    Clock::time_point nextDue() const;

    std::mutex mutex_;
    std::condition_variable woken_;
    bool wakeUpPending_ = false;
    bool interrupted_ = false;
    std::vector<Timer> timers_; // touched only on the dispatcher's own thread
};

} // namespace tonewick::playback
