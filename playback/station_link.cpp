#include "playback/station_link.h"

#include <algorithm>

namespace tonewick::playback {

bool StationLink::post(const band::Command& command, std::int64_t atNs,
                       std::shared_ptr<const void> keep) {
    if (!commands_.push({command, atNs})) {
        return false;
    }
    if (keep) {
        lent_.push_back(std::move(keep));
    }
    return true;
}

bool StationLink::post(const StationOrder& order) {
    band::Command command = order.command;
    command.text = order.text.get();
    return post(command, order.atNs, order.text);
}

void StationLink::collect(std::vector<StationEnd>& ends) {
    while (const auto timed = reports_.front()) {
        reports_.pop();
        const band::StationReport& report = timed->report;
        if (report.kind == band::StationReport::Kind::TextEnded) {
            ends.push_back({report.station, static_cast<const band::StationText*>(report.object),
                            report.finished, timed->atNs});
        }
        const auto lent = std::find_if(lent_.begin(), lent_.end(), [&report](const auto& kept) {
            return kept.get() == report.object;
        });
        if (lent != lent_.end()) {
            lent_.erase(lent);
        }
    }
}

bool StationLink::report(const band::StationReport& report, std::int64_t atNs) {
    return reports_.push({report, atNs});
}

} // namespace tonewick::playback
