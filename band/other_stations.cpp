#include "band/other_stations.h"

#include "morse/morse_encoder.h"
#include "morse/spacing.h"
#include "morse/tone_units.h"

#include <algorithm>
#include <array>
#include <cmath>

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

constexpr std::array kPrefixes{"K",  "W",  "N",  "AA", "VE", "G",  "F",  "DL", "I",  "EA",
                               "PA", "ON", "OH", "SM", "OK", "SP", "JA", "VK", "UA", "LU"};

char letter(RandomSource& random) {
    return static_cast<char>('A' + random.below(26));
}

std::string callsign(RandomSource& random) {
    std::string call = kPrefixes[static_cast<std::size_t>(random.below(kPrefixes.size()))];
    call += static_cast<char>('0' + random.below(10));
    const int suffix = 1 + random.below(3);
    for (int i = 0; i < suffix; ++i) {
        call += letter(random);
    }
    return call;
}

std::string stationText(RandomSource& random) {
    const std::string call = callsign(random);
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

double OtherStations::largestOffsetHz(int filterHz) {
    return std::clamp(filterHz / 2.0 - kFilterMarginHz, kClosestOffsetHz, kFarthestOffsetHz);
}

OtherStations::OtherStations(const Setup& setup)
    : setup_(setup), random_(setup.seed, kStationsStream) {
    scripts_.reserve(kTexts);
    for (int i = 0; i < kTexts; ++i) {
        scripts_.push_back(morse::encodeTextToScript(stationText(random_)));
    }
    const auto [low, high] = quietSeconds(setup_.intensity);
    untilStation_ = static_cast<std::int64_t>(random_.uniform(0.3 * low, high) * setup_.sampleRate);
}

void OtherStations::startStation() {
    const double wpm = random_.uniform(kLowestWpm, kHighestWpm);
    tickFrames_ = std::max<std::int64_t>(
        1, std::llround(morse::characterWpm(1.0) / wpm / 1000.0 * setup_.sampleRate));
    const double largest = largestOffsetHz(setup_.filterHz);
    const double closest = std::min(kClosestOffsetHz, largest / 2.0);
    const double offset = random_.uniform(closest, largest) * (random_.below(2) == 0 ? -1 : 1);
    const auto [weakest, strongest] = strengthDb(setup_.intensity);
    const double amplitude =
        setup_.toneAmplitude * std::pow(10.0, random_.uniform(weakest, strongest) / 20.0);
    sine_.emplace(setup_.sampleRate, setup_.toneHz + offset, kStationRiseMs, amplitude);
    script_ = &scripts_[static_cast<std::size_t>(random_.below(kTexts))];
    position_ = 0;
    untilTick_ = 0;
}

void OtherStations::stepTick() {
    const char byte = position_ < script_->size() ? (*script_)[position_] : morse::kEndMark;
    ++position_;
    if (byte == morse::kToneTick) {
        sine_->keyDown();
    } else {
        sine_->keyUp();
    }
    if (byte == morse::kEndMark) {
        script_ = nullptr;
        const auto [low, high] = quietSeconds(setup_.intensity);
        untilStation_ = static_cast<std::int64_t>(random_.uniform(low, high) * setup_.sampleRate);
    }
    untilTick_ = tickFrames_;
}

float OtherStations::next() {
    if (script_ == nullptr && untilStation_-- <= 0) {
        startStation();
    }
    if (script_ != nullptr && untilTick_-- <= 0) {
        stepTick();
    }
    return sine_ ? sine_->next() : 0.0F;
}

} // namespace tonewick::band
