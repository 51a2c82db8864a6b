#pragma once

#include "export/spoken_set_job.h"
#include "settings/user_settings.h"

namespace tonewick::forms {

/// @brief A spoken set's request with what every set shares filled in: where the program's
/// data and the word lists are, and the user's voice and spelling.
exporter::SpokenSetRequest spokenSetRequest(const settings::SpeechPreferences& speech);

} // namespace tonewick::forms
