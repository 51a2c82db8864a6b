#include "band/other_stations.h"

#include "callsigns/callsign_generator.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tonewick::band {
namespace {

constexpr std::uint64_t kStationsStream = 4;
constexpr int kTexts = 12;
constexpr double kLowestWpm = 25.0;
constexpr double kHighestWpm = 40.0;
constexpr double kStationRiseMs = 4.0;
constexpr double kClosestOffsetHz = 40.0;
constexpr double kFarthestOffsetHz = 300.0;
// A station keeps this far inside the filter's edge.
constexpr double kFilterMarginHz = 25.0;
// The first station may come sooner than the usual quiet between two.
constexpr double kFirstQuietShare = 0.3;

// The calls come from the program's one generator, seeded from the band's own draws, so that
// the same seed makes the same band; a station calling CQ signs without a portable ending.
std::string stationText(RandomSource& random, callsigns::CallsignGenerator& calls) {
    const std::string call = calls.next();
    switch (random.below(4)) {
    case 0:
        return "QRL?";
    case 1:
        return "CQ CQ DE " + call + " " + call + " K";
    case 2:
        return "CQ " + call + " " + call + " TEST";
    default:
        return "CQ CQ CQ DE " + call + " K";
    }
}

// The seconds between stations: (shortest, longest).
std::pair<double, double> quietSeconds(Intensity intensity) {
    return intensity == Intensity::Heavy ? std::pair{2.0, 8.0} : std::pair{8.0, 25.0};
}

// Their strength against the tone, in dB: (weakest, strongest).
std::pair<double, double> strengthDb(Intensity intensity) {
    return intensity == Intensity::Heavy ? std::pair{-12.0, 3.0} : std::pair{-20.0, -6.0};
}

} // namespace

std::vector<std::string> OtherStations::drawTexts(RandomSource& random) {
    callsigns::CallsignGenerator calls(random.next(), callsigns::CallsignStyle{0.0});
    std::vector<std::string> texts;
    for (int i = 0; i < kTexts; ++i) {
        texts.push_back(stationText(random, calls));
    }
    return texts;
}

double OtherStations::largestOffsetHz(int filterHz) {
    return std::clamp(filterHz / 2.0 - kFilterMarginHz, kClosestOffsetHz, kFarthestOffsetHz);
}

OtherStations::OtherStations(const Setup& setup)
    : setup_(setup), random_(setup.seed, kStationsStream) {
    texts_.reserve(kTexts);
    for (const std::string& text : drawTexts(random_)) {
        texts_.push_back(StationText::encode(text));
    }
}

std::int64_t OtherStations::quietFrames(double shortestShare) {
    const auto [low, high] = quietSeconds(setup_.intensity);
    return static_cast<std::int64_t>(random_.uniform(shortestShare * low, high) *
                                     setup_.sampleRate);
}

void OtherStations::begin(std::int64_t frame) {
    sending_ = false;
    nextStart_ = frame + quietFrames(kFirstQuietShare);
}

void OtherStations::ended(std::int64_t frame) {
    sending_ = false;
    nextStart_ = frame + quietFrames(1.0);
}

void OtherStations::prepare(StationVoice& voice, std::int64_t until, double gain) {
    if (sending_ || nextStart_ >= until) {
        return;
    }
    StationSetup station;
    station.wpm = random_.uniform(kLowestWpm, kHighestWpm);
    const double largest = largestOffsetHz(setup_.filterHz);
    const double closest = std::min(kClosestOffsetHz, largest / 2.0);
    const double offset = random_.uniform(closest, largest) * (random_.below(2) == 0 ? -1 : 1);
    station.pitchHz = setup_.toneHz + offset;
    const auto [weakest, strongest] = strengthDb(setup_.intensity);
    station.levelDb = random_.uniform(weakest, strongest);
    station.riseMs = kStationRiseMs;
    voice.add(station, gain);
    (void)voice.send(texts_[static_cast<std::size_t>(random_.below(kTexts))].get(), nextStart_);
    sending_ = true;
}

} // namespace tonewick::band
