#pragma once

#include <chrono>
#include <cstdint>

namespace tonewick::logger_link {

/// @brief Lets packets through at a logger's pace and turns a flood away: a bucket of
/// @p burst packets, filled at @p perSecond. A logger sends a few packets a second (one a
/// key in its keyboard mode); anything faster is no one keying.
class PacketGate {
public:
    explicit PacketGate(double perSecond = 25.0, double burst = 50.0)
        : perSecond_(perSecond), burst_(burst), tokens_(burst) {}

    /// @brief Whether a packet that arrived at @p now (steady clock) may pass.
    bool admit(std::chrono::nanoseconds now);

private:
    double perSecond_;
    double burst_;
    double tokens_;
    std::chrono::nanoseconds last_{};
    bool started_ = false;
};

} // namespace tonewick::logger_link
