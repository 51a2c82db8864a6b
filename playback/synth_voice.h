#pragma once

#include <fluidsynth.h>

namespace tonewick::playback {

/// @brief The level and dryness of the built-in synthesizer's tone: its @p gain, reverb and
/// chorus off. The one set-up of the tone (setUpToneSynth) sets these, so that it sounds the
/// same everywhere.
void applyVoiceSettings(fluid_settings_t* settings, double gain);

/// @brief Shortens the release of every channel's notes, so that fast code stays crisp.
void shortenRelease(fluid_synth_t* synth);

} // namespace tonewick::playback
