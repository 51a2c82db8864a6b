#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace tonewick::timer {

/// @brief Time between two transitions of the refresh signal, in nanoseconds (15.09 µs).
inline constexpr std::int64_t kTransitionPeriodNs = 15090;

/// @brief The time base the timer counts: a square wave that changes state every 15.09 µs.
/// Transitions are numbered from an epoch; the signal's state is the parity of the number
/// of the latest transition, so a count of transitions is a difference of two numbers.
class RefreshSignal {
public:
    virtual ~RefreshSignal() = default;

    /// @brief The number of the latest transition that has happened.
    virtual std::int64_t currentTransition() = 0;
    /// @brief Returns once transition @p transition has happened (at once if it has).
    virtual void waitForTransition(std::int64_t transition) = 0;
    /// @brief When transition @p transition happens on the monotonic clock (nanoseconds),
    /// for a signal that lies on that clock; none for one that doesn't.
    virtual std::optional<std::int64_t> transitionTimeNs(std::int64_t /*transition*/) const {
        return std::nullopt;
    }
};

/// @brief The refresh signal emulated from the monotonic clock on a fixed grid: transition
/// k happens at epoch + k × 15.09 µs. Waiting sleeps to just before the deadline and polls
/// the clock for the rest, so a wait neither burns a core nor wakes late by the kernel's
/// wake-up tail.
class MonotonicRefreshSignal final : public RefreshSignal {
public:
    MonotonicRefreshSignal();

    std::int64_t currentTransition() override;
    void waitForTransition(std::int64_t transition) override;
    std::optional<std::int64_t> transitionTimeNs(std::int64_t transition) const override {
        return epochNs_ + transition * kTransitionPeriodNs;
    }

    /// @brief How long before a deadline the sleep ends and polling takes over.
    void setSleepGuard(std::chrono::nanoseconds guard) { guardNs_ = guard.count(); }
    std::chrono::nanoseconds sleepGuard() const { return std::chrono::nanoseconds(guardNs_); }

private:
    std::int64_t epochNs_;
    std::int64_t guardNs_;
};

} // namespace tonewick::timer
