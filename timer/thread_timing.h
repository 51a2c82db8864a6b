#pragma once

#include <cstdint>

#include <pthread.h>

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
    int previousPolicy_ = 0;
    int previousPriority_ = 0;
    bool raised_ = false;
};

} // namespace tonewick::timer
