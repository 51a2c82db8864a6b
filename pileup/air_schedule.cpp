#include "pileup/air_schedule.h"

#include <algorithm>

namespace tonewick::pileup {

void AirSchedule::add(Transmission transmission) {
    const auto place =
        std::ranges::upper_bound(waiting_, transmission.start, {}, &Transmission::start);
    waiting_.insert(place, std::move(transmission));
}

std::optional<Time> AirSchedule::nextStart() const {
    if (waiting_.empty()) {
        return std::nullopt;
    }
    return waiting_.front().start;
}

std::optional<Transmission> AirSchedule::release(Time now) {
    if (waiting_.empty() || waiting_.front().start > now) {
        return std::nullopt;
    }
    Transmission transmission = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    quietFrom_ = std::max(quietFrom_, transmission.end);
    return transmission;
}

void AirSchedule::dropFrom(Time at) {
    std::erase_if(waiting_, [at](const Transmission& t) { return t.start >= at; });
}

} // namespace tonewick::pileup
