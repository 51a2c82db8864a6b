#pragma once

#include <cstdint>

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

/// @brief Raises the calling thread (only it) to real-time scheduling for the scope's
/// lifetime and restores its previous policy afterwards, also when the scope is left by an
/// exception. Where the system refuses, nothing changes and playback carries on.
class RealTimeScope {
public:
    RealTimeScope();
    ~RealTimeScope();
    RealTimeScope(const RealTimeScope&) = delete;
    RealTimeScope& operator=(const RealTimeScope&) = delete;

    /// @brief Whether the thread runs at real-time priority now.
    bool raised() const { return raised_; }

private:
    int previousPolicy_ = 0;
    int previousPriority_ = 0;
    bool raised_ = false;
};

} // namespace tonewick::timer
