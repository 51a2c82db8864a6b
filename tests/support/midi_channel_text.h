#pragma once

#include "support/jack_midi_recorder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tonewick::testing {

/// @brief One transmission heard on one MIDI channel: its text, read from its notes' times.
struct HeardTransmission {
    int channel = 0;      ///< 1 to 16
    std::string text;     ///< "#" for a code that is no character
    std::int64_t start{}; ///< its first Note On, in frames from the first event looked at
    std::int64_t end{};   ///< its last Note Off
};

/// @brief The notes of @p events from @p from on read back as text, channel by channel: a
/// silence of @p splitSeconds or more parts two transmissions. Each transmission's unit is
/// its shortest mark; a mark under two units is a dit, a space under two units parts two
/// elements, under five two characters, longer two words. Earliest first.
std::vector<HeardTransmission> readChannels(const std::vector<ReceivedEvent>& events,
                                            std::size_t from, double frameRate,
                                            double splitSeconds = 1.0);

} // namespace tonewick::testing
