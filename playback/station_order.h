#pragma once

#include "band/station_command.h"
#include "band/station_text.h"

#include <cstdint>
#include <memory>

namespace tonewick::playback {

/// @brief A command for an output's station voices: the sound engine's command (the
/// station's slot, what to do, a value or a setup), to take effect at an instant of the
/// steady clock, and the text it keys, which the order keeps alive until the output has
/// done with it.
struct StationOrder {
    band::Command command;
    std::int64_t atNs = 0; ///< steady clock; at or before now: as soon as the output can
    std::shared_ptr<const band::StationText> text;
};

/// @brief A station's text came to its end on the output, or was cut there.
struct StationEnd {
    int station = 0;
    const band::StationText* text = nullptr; ///< which text: the one its order carried
    bool finished = false;
    /// @brief The end of its last element (or the cut), on the steady clock as orders are
    /// timed: an order for this instant would follow straight on.
    std::int64_t atNs = 0;
};

} // namespace tonewick::playback
