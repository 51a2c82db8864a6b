#include "logger_link/packet_gate.h"

#include <algorithm>

namespace tonewick::logger_link {

bool PacketGate::admit(std::chrono::nanoseconds now) {
    if (started_ && now > last_) {
        const double seconds = std::chrono::duration<double>(now - last_).count();
        tokens_ = std::min(burst_, tokens_ + seconds * perSecond_);
    }
    started_ = true;
    last_ = std::max(last_, now);
    if (tokens_ < 1.0) {
        return false;
    }
    tokens_ -= 1.0;
    return true;
}

} // namespace tonewick::logger_link
