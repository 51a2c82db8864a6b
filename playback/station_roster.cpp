#include "playback/station_roster.h"

#include "callsigns/seeded_draw.h"
#include "playback/message_queue.h"

#include <algorithm>

namespace tonewick::playback {
namespace {

std::int64_t instant(std::int64_t atNs) {
    return atNs > 0 ? atNs : steadyNowNs();
}

} // namespace

std::optional<int> StationRoster::slotOf(Id station) const {
    for (int slot = 0; slot < kStations; ++slot) {
        if (slots_[static_cast<std::size_t>(slot)] &&
            slots_[static_cast<std::size_t>(slot)]->id == station) {
            return slot;
        }
    }
    return std::nullopt;
}

band::StationSetup StationRoster::setupOf(const StationProfile& profile) const {
    return band::stationSetup(profile, profile.seed != 0 ? profile.seed : callsigns::freshSeed());
}

bool StationRoster::order(MidiOutput& output, band::Command::Kind kind, int slot, std::int64_t atNs,
                          double value) {
    StationOrder order;
    order.command.kind = kind;
    order.command.station = static_cast<std::uint8_t>(slot);
    order.command.value = value;
    order.atNs = instant(atNs);
    return output.orderStation(order);
}

void StationRoster::add(Id station, const StationProfile& profile, MidiOutput& output) {
    const auto free = std::find_if(slots_.begin(), slots_.end(),
                                   [](const auto& slot) { return !slot.has_value(); });
    if (slotOf(station) || free == slots_.end()) {
        return;
    }
    const std::int64_t now = steadyNowNs();
    *free = Station{station, profile, {}, now};
    free->value().profile.seed = setupOf(profile).seed;
    StationOrder order;
    order.command.kind = band::Command::Kind::AddStation;
    order.command.station = static_cast<std::uint8_t>(free - slots_.begin());
    order.command.setup = setupOf(free->value().profile);
    order.atNs = now;
    (void)output.orderStation(order);
}

// The text's gaps take the station's Farnsworth spacing at its speed as it is now.
void StationRoster::send(Id station, Id text, std::string_view characters, std::int64_t atNs,
                         MidiOutput& output) {
    const auto slot = slotOf(station);
    if (!slot) {
        ended_(station, text, false, instant(atNs));
        return;
    }
    Station& entry = *slots_[static_cast<std::size_t>(*slot)];
    StationOrder order;
    order.command.kind = band::Command::Kind::SendText;
    order.command.station = static_cast<std::uint8_t>(*slot);
    // A text for an instant before its voice was added starts as the voice does: on the
    // output's frames it would otherwise come before the voice and be lost.
    order.atNs = std::max(instant(atNs), entry.addedNs);
    order.text = band::StationText::encode(
        characters, band::stationSpacing(entry.profile.wpm, entry.profile.effectiveWpm));
    if (!output.orderStation(order)) {
        ended_(station, text, false, order.atNs);
        return;
    }
    entry.texts.push_back({text, order.text});
}

void StationRoster::stop(Id station, std::int64_t atNs, MidiOutput& output) {
    if (const auto slot = slotOf(station)) {
        order(output, band::Command::Kind::StopText, *slot, atNs);
    }
}

void StationRoster::setPitch(Id station, double pitchHz, std::int64_t atNs, MidiOutput& output) {
    if (const auto slot = slotOf(station)) {
        slots_[static_cast<std::size_t>(*slot)]->profile.pitchHz = pitchHz;
        order(output, band::Command::Kind::StationPitch, *slot, atNs, pitchHz);
    }
}

void StationRoster::setLevel(Id station, double levelDb, std::int64_t atNs, MidiOutput& output) {
    if (const auto slot = slotOf(station)) {
        slots_[static_cast<std::size_t>(*slot)]->profile.levelDb = levelDb;
        order(output, band::Command::Kind::StationLevel, *slot, atNs, levelDb);
    }
}

void StationRoster::setSpeed(Id station, double wpm, std::int64_t atNs, MidiOutput& output) {
    if (const auto slot = slotOf(station)) {
        slots_[static_cast<std::size_t>(*slot)]->profile.wpm = wpm;
        order(output, band::Command::Kind::StationSpeed, *slot, atNs, wpm);
    }
}

// The texts it had end when the output says so; its slot is free at once, since the
// output takes the next command for it only after this removal.
void StationRoster::remove(Id station, MidiOutput& output) {
    if (const auto slot = slotOf(station)) {
        Station& entry = *slots_[static_cast<std::size_t>(*slot)];
        if (!order(output, band::Command::Kind::RemoveStation, *slot, 0)) {
            endAll(entry, steadyNowNs());
        } else if (!entry.texts.empty()) {
            gone_.push_back({station, std::move(entry.texts)});
        }
        slots_[static_cast<std::size_t>(*slot)].reset();
    }
}

void StationRoster::stopAll(MidiOutput& output) {
    order(output, band::Command::Kind::StopAllStations, 0, 0);
}

void StationRoster::collect(MidiOutput& output) {
    ends_.clear();
    output.collectStationEnds(ends_);
    for (const StationEnd& end : ends_) {
        report(end);
    }
}

// A text is told by its own object, which was made for its order alone: a station removed
// and its slot taken by another never mixes up whose text ended.
void StationRoster::report(const StationEnd& end) {
    for (auto& slot : slots_) {
        if (slot && takeText(slot->id, slot->texts, end, ended_)) {
            return;
        }
    }
    for (auto gone = gone_.begin(); gone != gone_.end(); ++gone) {
        if (takeText(gone->station, gone->texts, end, ended_)) {
            if (gone->texts.empty()) {
                gone_.erase(gone);
            }
            return;
        }
    }
}

bool StationRoster::takeText(Id station, std::vector<Text>& texts, const StationEnd& end,
                             const Ended& ended) {
    const auto found = std::find_if(texts.begin(), texts.end(), [&end](const Text& text) {
        return text.text.get() == end.text;
    });
    if (found == texts.end()) {
        return false;
    }
    const Id text = found->id;
    texts.erase(found);
    ended(station, text, end.finished, end.atNs);
    return true;
}

void StationRoster::endAll(Station& station, std::int64_t atNs) {
    for (const Text& text : station.texts) {
        ended_(station.id, text.id, false, atNs);
    }
    station.texts.clear();
}

void StationRoster::outputClosed() {
    const std::int64_t now = steadyNowNs();
    for (auto& slot : slots_) {
        if (slot) {
            endAll(*slot, now);
        }
    }
    for (Gone& gone : gone_) {
        for (const Text& text : gone.texts) {
            ended_(gone.station, text.id, false, now);
        }
    }
    gone_.clear();
}

void StationRoster::outputOpened(MidiOutput& output) {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        if (slots_[slot]) {
            StationOrder order;
            order.command.kind = band::Command::Kind::AddStation;
            order.command.station = static_cast<std::uint8_t>(slot);
            order.command.setup = setupOf(slots_[slot]->profile);
            order.atNs = steadyNowNs();
            (void)output.orderStation(order);
        }
    }
}

bool StationRoster::textsInFlight() const {
    return !gone_.empty() || std::any_of(slots_.begin(), slots_.end(), [](const auto& slot) {
        return slot && !slot->texts.empty();
    });
}

} // namespace tonewick::playback
