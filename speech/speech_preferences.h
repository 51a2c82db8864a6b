#pragma once

#include "settings/user_settings.h"
#include "speech/speech_synth.h"
#include "speech/spoken_text.h"

#include <QString>

namespace tonewick::speech {

/// @brief The voice, rate and volume the user chose, as espeak-ng takes them.
SpeechSettings speechSettingsOf(const settings::SpeechPreferences& preferences);
/// @brief How the user has calls and characters spelled, and abbreviations said.
SpokenStyle spokenStyleOf(const settings::SpeechPreferences& preferences);

/// @brief What kept @p said (the speech of @p text) from being made, in the user's words:
/// speech that cannot start, a voice not installed, a voice that failed.
QString speechProblemText(const SpeechResult& said, std::string_view text);

} // namespace tonewick::speech
