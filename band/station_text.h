#pragma once

#include "morse/spacing.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace tonewick::band {

/// @brief A station's tick at @p wpm in milliseconds (half a dit), kept exact: the one speed
/// rule of the station voices, the stations on a MIDI port and the export's stations.
double stationTickMs(double wpm);

/// @brief The gaps of a station's text keyed at @p wpm: Farnsworth spacing for
/// @p effectiveWpm when it is above 0 and below @p wpm, the standard gaps otherwise. Live
/// stations and exported ones are spaced by it alike.
morse::GapSpacing stationSpacing(double wpm, double effectiveWpm);

/// @brief A station's text as it is keyed: runs of key-down and key-up ticks (a tick is
/// half a dit) from the program's own encoder, with the gaps' spacing it was given. Made on
/// a normal thread and never changed, so the audio thread may read it through a plain
/// pointer while the thread that made it keeps it alive.
class StationText {
public:
    struct Run {
        std::uint32_t ticks = 0;
        bool down = false;
    };

    /// @brief @p text (the encoder's one-byte characters) with @p spacing in its gaps.
    static std::shared_ptr<const StationText> encode(std::string_view text,
                                                     const morse::GapSpacing& spacing = {});
    /// @brief The runs of a tone script; the silence after its last tone is left out, so
    /// the text ends with its last element.
    explicit StationText(std::string_view script);

    const std::vector<Run>& runs() const { return runs_; }
    /// @brief Ticks from the first run's start to the end of the last tone.
    std::uint64_t ticks() const { return ticks_; }

private:
    std::vector<Run> runs_;
    std::uint64_t ticks_ = 0;
};

} // namespace tonewick::band
