#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>

namespace tonewick::band {

/// @brief A fixed-size queue from one thread to one other: no locks and no allocation on
/// either side, so a real-time thread may be either end. push() belongs to the producer,
/// front() and pop() to the consumer. It holds Capacity - 1 items.
template <typename T, std::size_t Capacity> class SpscRing {
public:
    static constexpr std::size_t kCapacity = Capacity;

    /// @brief False when the ring is full (the item is not queued).
    bool push(const T& item) {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        const std::size_t next = (tail + 1) % Capacity;
        if (next == head_.load(std::memory_order_acquire)) {
            return false;
        }
        slots_[tail] = item;
        tail_.store(next, std::memory_order_release);
        return true;
    }

    std::optional<T> front() const {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) {
            return std::nullopt;
        }
        return slots_[head];
    }

    void pop() {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        head_.store((head + 1) % Capacity, std::memory_order_release);
    }

private:
    std::array<T, Capacity> slots_{};
    std::atomic<std::size_t> head_{0};
    std::atomic<std::size_t> tail_{0};
};

} // namespace tonewick::band
