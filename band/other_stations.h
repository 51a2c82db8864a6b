#pragma once

#include "band/band_settings.h"
#include "band/keyed_sine.h"
#include "band/random_source.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tonewick::band {

/// @brief Other stations (QRM): now and then a station a little off the tone, within the
/// receiver filter, at its own speed and strength, sending a short CQ or "QRL?". Their
/// Morse comes from the program's own encoder; their texts are made when the band is set
/// up, so that nothing is allocated while it sounds.
class OtherStations {
public:
    struct Setup {
        double sampleRate = 48000.0;
        double toneHz = 600.0;
        int filterHz = 500;
        Intensity intensity = Intensity::Light;
        double toneAmplitude = 0.5;
        std::uint64_t seed = 0;
    };
    explicit OtherStations(const Setup& setup);

    /// @brief The farthest a station sits from the tone for a filter @p filterHz wide.
    static double largestOffsetHz(int filterHz);
    float next();

private:
    void startStation();
    void stepTick();

    Setup setup_;
    RandomSource random_;
    std::vector<std::string> scripts_;
    std::optional<KeyedSine> sine_;
    const std::string* script_ = nullptr;
    std::size_t position_ = 0;
    std::int64_t tickFrames_ = 0;
    std::int64_t untilTick_ = 0;
    std::int64_t untilStation_ = 0;
};

} // namespace tonewick::band
