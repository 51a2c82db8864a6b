#pragma once

#include "playback/output_failure.h"

#include <QString>

namespace tonewick::l10n {

/// @brief The sentence the user reads for a failure of the sound output; in English the
/// output's own errorText(). Empty for OutputFailure::Kind::None.
QString outputFailureText(const playback::OutputFailure& failure);

} // namespace tonewick::l10n
