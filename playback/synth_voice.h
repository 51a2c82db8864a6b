#pragma once

#include <fluidsynth.h>

namespace tonewick::playback {

/// @brief The level and dryness of the built-in synthesizer's tone: its gain, reverb and
/// chorus off. Whatever renders Tonewick's tone (live or into a file) sets these, so that it
/// sounds the same everywhere.
void applyVoiceSettings(fluid_settings_t* settings);

/// @brief Shortens the release of every channel's notes, so that fast code stays crisp.
void shortenRelease(fluid_synth_t* synth);

} // namespace tonewick::playback
