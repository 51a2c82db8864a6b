#pragma once

#include "settings/user_settings.h"
#include "speech/speech_synth.h"
#include "speech/spoken_text.h"

namespace tonewick::speech {

/// @brief The voice, rate and volume the user chose, as espeak-ng takes them.
SpeechSettings speechSettingsOf(const settings::SpeechPreferences& preferences);
/// @brief How the user has calls and characters spelled, and abbreviations said.
SpokenStyle spokenStyleOf(const settings::SpeechPreferences& preferences);

} // namespace tonewick::speech
