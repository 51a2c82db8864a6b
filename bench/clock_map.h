#pragma once

#include <chrono>

namespace tonewick::bench {

/// @brief Maps the steady clock onto the JACK server's microsecond clock. The two may run
/// on different kernel clocks (one of them slewed), so the offset is taken before and after
/// a measurement and interpolated in between.
class ClockMap {
public:
    void calibrateStart() { start_ = sample(); }
    void calibrateEnd() { end_ = sample(); }
    /// @brief @p at on JACK's clock, in microseconds.
    double toJackUs(std::chrono::steady_clock::time_point at) const;

private:
    struct Pair {
        double steadyUs = 0;
        double jackUs = 0;
    };
    static Pair sample();

    Pair start_;
    Pair end_;
};

} // namespace tonewick::bench
