#pragma once

#include <fluidsynth.h>

#include <cstdint>

namespace tonewick::playback {

enum class ApplyResult { Applied, Refused, Unsupported };

/// @brief Whether applyMidiMessage() knows @p packedMessage (note on/off, control and
/// program change).
bool isSupportedMessage(std::uint32_t packedMessage);

/// @brief What a message sets: the same value for every message about one note (Note On
/// and Note Off alike), one controller or one channel's program. Of two messages with the
/// same target, the later one decides the synthesizer's state.
std::uint32_t messageTarget(std::uint32_t packedMessage);

/// @brief Unpacks a short message (status in bits 0-7, data in 8-15 and 16-23) and plays it
/// on @p synth. A Note Off for a note that no longer sounds is no failure.
ApplyResult applyMidiMessage(fluid_synth_t* synth, std::uint32_t packedMessage);

} // namespace tonewick::playback
