#pragma once

#include "band/spsc_ring.h"
#include "band/station_command.h"
#include "band/station_voice.h"

#include <cstdint>
#include <vector>

namespace tonewick::band {

/// @brief What the engine reports back, in order; read by whoever drives it.
using StationReports = SpscRing<StationReport, 1024>;

/// @brief The sound engine's stations: a fixed number of voices, every one made up front.
/// The windows' stations are slots 0 to kStations - 1; the band's own (the other stations
/// of the band conditions) follow, keyed on the band's clock, which only runs during a run.
class StationPool {
public:
    static constexpr int kStations = 64;
    static constexpr int kBandSlot = kStations;
    static constexpr int kVoices = kStations + 1;

    explicit StationPool(double sampleRate);

    /// @brief A station command (see Command::Kind) on @p frame; a text let go of is reported.
    void apply(const Command& command, std::int64_t frame, StationReports& reports);
    /// @brief Adds the windows' stations over frames [@p from, @p from + @p frames) to @p out.
    void render(float* out, std::int64_t from, int frames, StationReports& reports);
    /// @brief Every station's level against its own (the synthesizer's level).
    void setGain(double gain);
    /// @brief No window's station sounds or has a text under way or waiting.
    bool isSilent() const;
    StationVoice& bandVoice() { return voices_[kBandSlot]; }

private:
    void stopText(int station, std::int64_t frame, StationReports& reports);

    std::vector<StationVoice> voices_;
    double gain_ = 1.0;
};

/// @brief Reports a text that ended or was cut.
void reportText(StationReports& reports, int station, const StationText* text, std::int64_t frame,
                bool finished);

} // namespace tonewick::band
