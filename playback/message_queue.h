#pragma once

#include "timer/thread_timing.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tonewick::playback {

/// @brief The steady clock in nanoseconds: the clock every message's sending is told on,
/// the timer's ticks fall on and the keyer sleeps on (one clock, read in one place).
inline std::int64_t steadyNowNs() {
    return timer::monotonicNanoseconds();
}

/// @brief A MIDI message on its way to the audio thread, with the instant it was sent.
struct TimedMidiMessage {
    std::uint32_t message = 0;
    std::int64_t sentNs = 0; ///< steady clock, nanoseconds
    /// A keyed tone wants the earliest frame, not the constant distance from its sending.
    bool immediate = false;
};

/// @brief A fixed-size queue from one sending thread to the audio thread: no locks and no
/// allocation on either side. push() belongs to the sender, front()/pop() to the receiver.
class MessageQueue {
public:
    static constexpr std::size_t kCapacity = 256;

    /// @brief False when the queue is full (the message is not queued).
    bool push(const TimedMidiMessage& message) {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        const std::size_t next = (tail + 1) % kCapacity;
        if (next == head_.load(std::memory_order_acquire)) {
            return false;
        }
        slots_[tail] = message;
        tail_.store(next, std::memory_order_release);
        return true;
    }

    std::optional<TimedMidiMessage> front() const {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) {
            return std::nullopt;
        }
        return slots_[head];
    }

    void pop() {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        head_.store((head + 1) % kCapacity, std::memory_order_release);
    }

private:
    std::array<TimedMidiMessage, kCapacity> slots_{};
    std::atomic<std::size_t> head_{0};
    std::atomic<std::size_t> tail_{0};
};

} // namespace tonewick::playback
