#pragma once

#include "morse/spacing.h"

#include <QString>

namespace tonewick::forms {

/// @brief The speed read-out: the characters' speed (a dit is two ticks, so 600 / tick ms
/// words per minute), the effective speed of "PARIS " as the encoder makes it with
/// @p spacing, and the tick length.
QString speedText(int tickMs, const morse::GapSpacing& spacing);

} // namespace tonewick::forms
