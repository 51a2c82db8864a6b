#pragma once

#include "band/band_settings.h"
#include "band/random_source.h"
#include "band/station_text.h"
#include "band/station_voice.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tonewick::band {

/// @brief Other stations (QRM): now and then a station a little off the tone, within the
/// receiver filter, at its own speed and strength, sending a short CQ or "QRL?". Each is
/// keyed by the band's station voice of the engine's pool; this part only chooses who comes
/// when, from the seed. The texts are encoded by the program's own encoder when the band is
/// made, so that nothing is allocated while it sounds.
class OtherStations {
public:
    struct Setup {
        double sampleRate = 48000.0;
        double toneHz = 600.0;
        int filterHz = 500;
        Intensity intensity = Intensity::Light;
        std::uint64_t seed = 0;
    };
    explicit OtherStations(const Setup& setup);

    /// @brief The dozen texts a band's stations send, drawn from @p random: CQ calls with a
    /// callsign of the one generator (no portable ending) and "QRL?".
    static std::vector<std::string> drawTexts(RandomSource& random);
    /// @brief The farthest a station sits from the tone for a filter @p filterHz wide.
    static double largestOffsetHz(int filterHz);
    /// @brief The band's clock is at @p frame: the first station comes a quiet while later.
    void begin(std::int64_t frame);
    /// @brief Before @p voice renders frames up to @p until: a station due there starts on
    /// its frame. @p gain: the band's level against the first start's tone.
    void prepare(StationVoice& voice, std::int64_t until, double gain);
    /// @brief The station's text ended at @p frame; the next comes a quiet while later.
    void ended(std::int64_t frame);

private:
    std::int64_t quietFrames(double shortestShare);

    Setup setup_;
    RandomSource random_;
    std::vector<std::shared_ptr<const StationText>> texts_;
    std::int64_t nextStart_ = 0;
    bool sending_ = false;
};

} // namespace tonewick::band
