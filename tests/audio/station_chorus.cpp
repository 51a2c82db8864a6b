#include "station_chorus.h"

#include "band/keyed_sine.h"
#include "band/rayleigh_fading.h"
#include "band/station_keying.h"
#include "band/station_text.h"
#include "band/station_voice.h"
#include "morse/tone_units.h"

#include <algorithm>
#include <cmath>

namespace tonewick::analysis {
namespace {

constexpr int kStations = 20;
constexpr double kLowest = 300.0;
// Each one's band-pass, in hertz a WPM: wide enough for its keying, narrow enough to leave
// its neighbours out.
constexpr double kBandwidthPerWpm = 0.45;
// A fading signal is read against its strongest within four dits either side.
constexpr double kPeakWindowDits = 4.0;
constexpr double kSpan = 530.0; // the rest, up to 900 Hz, is where the changed one goes

const char* const kCalls[kStations] = {
    "K1ABC", "W2XYZ", "N3QQ",  "DL1AA", "G4BUT",  "F5ZZ",  "I2KK",  "EA3RT", "PA0ME", "ON4XX",
    "OH2BH", "SM5DX", "OK1RF", "SP9WW", "JA1NUT", "VK2AB", "UA3CC", "LU1DZ", "VE3EN", "AA1K"};

double bandwidthFor(double wpm) {
    return kBandwidthPerWpm * wpm;
}

// A seed whose fade stays above kShallowestFade while the text lasts: the fading is real,
// but no null swallows a character whole, so every text can be read back.
constexpr double kShallowestFade = 0.6;
constexpr double kTextSeconds = 16.0;

std::uint64_t readableSeed(std::uint64_t from) {
    for (std::uint64_t seed = from;; ++seed) {
        band::RayleighFading fading(1000.0, band::RayleighFading::fadeHz(band::Fading::Slow), seed,
                                    band::StationVoice::kFadingStream);
        bool readable = true;
        for (int ms = 0; ms < kTextSeconds * 1000 && readable; ++ms) {
            readable = fading.next() > kShallowestFade;
        }
        if (readable) {
            return seed;
        }
    }
}

// Fifteen from 12 to 26 WPM and five from 30 to 45: a pile-up's spread, most callers at an
// easy speed, a few fast ones.
double speedOf(int index) {
    constexpr double kFast[] = {30.0, 34.0, 38.0, 42.0, 45.0};
    return index < 15 ? 12.0 + index : kFast[index - 15];
}

} // namespace

// Sorted by speed, each gap between two pitches in proportion to their two speeds: the span
// shared out by what each one's keying needs.
std::vector<ChorusStation> twentyStations() {
    std::vector<ChorusStation> stations(kStations);
    double needed = 0.0;
    for (int i = 0; i < kStations; ++i) {
        stations[static_cast<std::size_t>(i)].wpm = speedOf(i);
        if (i > 0) {
            needed += stations[static_cast<std::size_t>(i)].wpm +
                      stations[static_cast<std::size_t>(i - 1)].wpm;
        }
    }
    double pitch = kLowest;
    for (int i = 0; i < kStations; ++i) {
        ChorusStation& station = stations[static_cast<std::size_t>(i)];
        if (i > 0) {
            pitch += kSpan * (station.wpm + stations[static_cast<std::size_t>(i - 1)].wpm) / needed;
        }
        station.pitchHz = pitch;
        station.fading = i % 5 == 2 ? band::Fading::Slow : band::Fading::Off;
        station.seed = station.fading == band::Fading::Off
                           ? 0
                           : readableSeed(static_cast<std::uint64_t>(1000 * (i + 1)));
        station.text = std::string("DE ") + kCalls[i] + " K";
    }
    return stations;
}

band::BandConditions chorusBand() {
    band::BandConditions conditions;
    conditions.noise = true;
    conditions.snrDb = 30;
    conditions.filterHz = 2400;
    conditions.qsb = band::Fading::Slow;
    return conditions;
}

namespace {

// The changed station's second word gap: the ticks before it and its own.
struct WordGap {
    std::int64_t before = 0;
    std::int64_t length = 0;
    std::int64_t total = 0;
};

WordGap secondWordGap() {
    const auto text = band::StationText::encode(twentyStations()[kChanged].text);
    WordGap gap{0, 0, static_cast<std::int64_t>(text->ticks())};
    int longGaps = 0;
    for (const auto& run : text->runs()) {
        if (!run.down && run.ticks > 10 && ++longGaps == 2) {
            gap.length = run.ticks;
            return gap;
        }
        gap.before += run.ticks;
    }
    return gap;
}

} // namespace

std::int64_t changeAtTicks() {
    const WordGap gap = secondWordGap();
    return gap.before + gap.length / 2;
}

std::int64_t ticksAfterChange() {
    const WordGap gap = secondWordGap();
    return gap.total - gap.before - gap.length;
}

std::string readStation(std::span<const float> samples, double sampleRate,
                        const ChorusStation& station, std::size_t index, std::int64_t from) {
    const double perTick = band::StationKeying::framesPerTick(sampleRate, station.wpm);
    const auto end = static_cast<std::int64_t>(samples.size());
    const auto amplitude =
        static_cast<float>(band::kToneAmplitude * std::pow(10.0, station.levelDb / 20.0));
    const double latency = band::KeyedSine(sampleRate, station.pitchHz, 5.0, 1.0).latencyFrames();
    const auto levelAt = [&](double pitch, double wpm) {
        std::vector<float> envelope = envelopeAt(samples, sampleRate, pitch, bandwidthFor(wpm));
        // A fading station is read against its own strength nearby, which never falls below
        // the deepest its fade goes while its text lasts.
        if (station.fading != band::Fading::Off) {
            const auto window = static_cast<std::int64_t>(kPeakWindowDits * 1.2 / wpm * sampleRate);
            return againstLocalPeak(envelope, window,
                                    amplitude * static_cast<float>(kShallowestFade));
        }
        for (float& e : envelope) {
            e /= amplitude;
        }
        return envelope;
    };
    const std::vector<float> level = levelAt(station.pitchHz, station.wpm);
    const auto startFrame = static_cast<std::int64_t>(onsetOf(level, from) - latency);
    const std::int64_t changeFrame =
        index == kChanged ? startFrame + std::llround(changeAtTicks() * perTick) : end;
    const auto textTicks =
        static_cast<std::int64_t>(band::StationText::encode(station.text)->ticks());
    const bool changes = changeFrame < end;
    std::string text =
        readTicks(level, from, changes ? changeAtTicks() : textTicks, perTick, latency);
    if (changes) {
        text +=
            " " + readTicks(levelAt(kChangedPitchHz, kChangedWpm), changeFrame, ticksAfterChange(),
                            band::StationKeying::framesPerTick(sampleRate, kChangedWpm), latency);
    }
    return text;
}

} // namespace tonewick::analysis
