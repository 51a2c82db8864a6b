/*
 * Runs an event loop from Qt's posted events and a list of timers, and sleeps on a condition
 * variable when neither has work. One pass clears the wake flags, delivers posted events, fires
 * due timers and then, if asked to, waits for a flag or the next due time; what ended the wait is
 * handled by the following pass. The mutex guards the two flags, which other threads may set.
 */
#include "playback/playback_event_dispatcher.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <algorithm>

namespace tonewick::playback {

bool PlaybackEventDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags) {
    {
        // Cleared before the events are sent, not after: a post that arrives during the pass sets
        // the flag again and waitForWork() returns at once. Clearing it later would lose that
        // wake-up.
        const std::lock_guard lock(mutex_);
        wakeUpPending_ = false;
        interrupted_ = false;
    }
    emit awake();
    // Events posted while these run wake the dispatcher again and go in the next call.
    QCoreApplication::sendPostedEvents();
    const bool timersFired = fireDueTimers();
    if (flags.testFlag(QEventLoop::WaitForMoreEvents)) {
        waitForWork();
    }
    return timersFired;
}

void PlaybackEventDispatcher::waitForWork() {
    std::unique_lock lock(mutex_);
    if (wakeUpPending_ || interrupted_) {
        return;
    }
    emit aboutToBlock();
    const auto ready = [this] { return wakeUpPending_ || interrupted_; };
    // Without timers there is no deadline, and nextDue() must not be called on an empty list.
    if (timers_.empty()) {
        woken_.wait(lock, ready);
    } else {
        woken_.wait_until(lock, nextDue(), ready);
    }
}

void PlaybackEventDispatcher::wakeUp() {
    const std::lock_guard lock(mutex_);
    // The flag outlasts the notification, so a wake-up that comes while the thread is busy still
    // counts.
    wakeUpPending_ = true;
    woken_.notify_one();
}

void PlaybackEventDispatcher::interrupt() {
    const std::lock_guard lock(mutex_);
    interrupted_ = true;
    woken_.notify_one();
}

void PlaybackEventDispatcher::registerSocketNotifier(QSocketNotifier*) {
    qWarning("The playback thread does not watch sockets");
}

void PlaybackEventDispatcher::unregisterSocketNotifier(QSocketNotifier*) {}

void PlaybackEventDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType,
                                            QObject* object) {
    const std::chrono::milliseconds period(interval);
    // The type is kept only for registeredTimers(); the due time follows from the interval alone.
    timers_.push_back({timerId, period, timerType, object, Clock::now() + period});
}

bool PlaybackEventDispatcher::unregisterTimer(int timerId) {
    return std::erase_if(timers_, [timerId](const Timer& timer) { return timer.id == timerId; }) >
           0;
}

bool PlaybackEventDispatcher::unregisterTimers(QObject* object) {
    return std::erase_if(timers_, [object](const Timer& timer) { return timer.object == object; }) >
           0;
}

QList<QAbstractEventDispatcher::TimerInfo>
PlaybackEventDispatcher::registeredTimers(QObject* object) const {
    QList<TimerInfo> infos;
    for (const Timer& timer : timers_) {
        if (timer.object == object) {
            infos.append({timer.id, static_cast<int>(timer.interval.count()), timer.type});
        }
    }
    return infos;
}

int PlaybackEventDispatcher::remainingTime(int timerId) {
    for (const Timer& timer : timers_) {
        if (timer.id == timerId) {
            // Rounded up, so a timer with 0.3 ms left reports 1 and not 0; an overdue one is
            // clamped to 0.
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(timer.due - Clock::now());
            return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
        }
    }
    return -1;
}

PlaybackEventDispatcher::Clock::time_point PlaybackEventDispatcher::nextDue() const {
    return std::min_element(timers_.begin(), timers_.end(),
                            [](const Timer& a, const Timer& b) { return a.due < b.due; })
        ->due;
}

// A timer's handler may stop or start timers, so each round works on the ids due now.
bool PlaybackEventDispatcher::fireDueTimers() {
    const auto now = Clock::now();
    std::vector<int> due;
    for (Timer& timer : timers_) {
        if (timer.due <= now) {
            due.push_back(timer.id);
            // Counted from now, not from the missed due time, so a late timer fires once instead
            // of catching up: with a 10 ms interval, due at 100 and seen at 125, it is next due at
            // 135.
            timer.due = now + timer.interval;
        }
    }
    for (const int id : due) {
        // Looked up again by id, since an earlier handler may have removed this timer or made the
        // vector reallocate.
        const auto timer =
            std::find_if(timers_.begin(), timers_.end(),
                         [id](const Timer& candidate) { return candidate.id == id; });
        if (timer != timers_.end()) {
            QTimerEvent event(id);
            QCoreApplication::sendEvent(timer->object, &event);
        }
    }
    return !due.empty();
}

} // namespace tonewick::playback
