#include "band/station_pool.h"

#include <cmath>
#include <numbers>

namespace tonewick::band {

void reportText(StationReports& reports, int station, const StationText* text, std::int64_t frame,
                bool finished) {
    if (text != nullptr) {
        (void)reports.push({StationReport::Kind::TextEnded, static_cast<std::uint8_t>(station),
                            finished, frame, text});
    }
}

// Every voice's texts start their carrier at a phase of its own, the golden angle on from
// the last: stations all in phase on one frame would add up to peaks at the rate of their
// pitches' spacing, which no band of separate transmitters makes.
StationPool::StationPool(double sampleRate) {
    constexpr double kGoldenTurn = 0.6180339887498949;
    voices_.reserve(kVoices);
    for (int voice = 0; voice < kVoices; ++voice) {
        const double turn = voice * kGoldenTurn;
        voices_.emplace_back(sampleRate, 2.0 * std::numbers::pi * (turn - std::floor(turn)));
    }
}

void StationPool::stopText(int station, std::int64_t frame, StationReports& reports) {
    reportText(reports, station, voices_[static_cast<std::size_t>(station)].stop(frame), frame,
               false);
}

void StationPool::apply(const Command& command, std::int64_t frame, StationReports& reports) {
    using Kind = Command::Kind;
    if (command.kind == Kind::StopAllStations) {
        for (int station = 0; station < kStations; ++station) {
            stopText(station, frame, reports);
        }
        return;
    }
    if (command.station >= kStations) {
        reportText(reports, command.station, command.text, frame, false);
        return;
    }
    StationVoice& voice = voices_[command.station];
    switch (command.kind) {
    case Kind::AddStation:
        stopText(command.station, frame, reports);
        voice.add(command.setup, gain_);
        break;
    case Kind::SendText:
        if (!voice.inUse()) {
            reportText(reports, command.station, command.text, frame, false);
            break;
        }
        reportText(reports, command.station, voice.send(command.text, frame), frame, false);
        break;
    case Kind::StopText:
        stopText(command.station, frame, reports);
        break;
    case Kind::StationPitch:
        voice.setPitch(command.value);
        break;
    case Kind::StationLevel:
        voice.setLevel(command.value);
        break;
    case Kind::StationSpeed:
        voice.setSpeed(command.value, frame);
        break;
    case Kind::RemoveStation:
        stopText(command.station, frame, reports);
        voice.release();
        break;
    default:
        break;
    }
}

// A voice taken away still sounds out its last edge.
void StationPool::render(float* out, std::int64_t from, int frames, StationReports& reports) {
    for (int station = 0; station < kStations; ++station) {
        StationVoice& voice = voices_[static_cast<std::size_t>(station)];
        StationVoice::Ending ending;
        if (!voice.isSilent() && voice.render(out, from, frames, ending)) {
            reportText(reports, station, ending.text, ending.frame, true);
        }
    }
}

void StationPool::setGain(double gain) {
    gain_ = gain;
    for (int station = 0; station < kStations; ++station) {
        voices_[static_cast<std::size_t>(station)].setGain(gain);
    }
}

bool StationPool::isSilent() const {
    for (int station = 0; station < kStations; ++station) {
        if (!voices_[static_cast<std::size_t>(station)].isSilent()) {
            return false;
        }
    }
    return true;
}

} // namespace tonewick::band
