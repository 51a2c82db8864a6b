#pragma once

#include <cstdint>
#include <optional>

#include <pthread.h>
#include <sys/types.h>

// The few calls into the operating system that the timer needs, kept together so that a
// port touches one file.
namespace tonewick::timer {

/// @brief Nanoseconds on the monotonic clock.
std::int64_t monotonicNanoseconds();

/// @brief Sleeps until the monotonic clock reads @p deadlineNs (an absolute deadline, so a
/// late wake-up never adds to the next wait).
void sleepUntil(std::int64_t deadlineNs);

/// @brief Asks the kernel to wake the calling thread as close to its deadlines as it can;
/// the default slack of 50 µs would be most of a short wait's error. Once per thread.
void useFineTimerSlack();

/// @brief A hint to the processor inside a polling loop.
void pauseBriefly();

/// @brief A thread's scheduling policy and its priority under that policy.
struct Scheduling {
    int policy = 0;
    int priority = 0;
};

/// @brief The one way Tonewick puts a thread under real-time scheduling: @p thread (0: the
/// calling thread; else the kernel's id of another thread of this process) under
/// SCHED_FIFO at @p priority. A thread that is real-time already is left as its owner set
/// it, and where the system refuses nothing changes. The scheduling the thread had before,
/// when it was raised; none otherwise.
std::optional<Scheduling> raiseToRealTime(pid_t thread, int priority);

/// @brief Real-time scheduling for the thread that calls raise() (only that thread), and
/// back to its previous policy on restore(). Where the system refuses, nothing changes and
/// playback carries on. A thread that was real-time already is left as its owner set it.
class RealTimePriority {
public:
    RealTimePriority() = default;
    ~RealTimePriority() { restore(); }
    RealTimePriority(const RealTimePriority&) = delete;
    RealTimePriority& operator=(const RealTimePriority&) = delete;

    /// @brief Raises the calling thread; nothing when raised already.
    void raise();
    /// @brief Returns the raised thread to its previous policy (from any thread).
    void restore();
    /// @brief Whether this object holds the thread at real-time priority now.
    bool raised() const { return raised_; }

private:
    pthread_t thread_{};
    Scheduling previous_;
    bool raised_ = false;
};

} // namespace tonewick::timer
