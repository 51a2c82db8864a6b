#pragma once

#include "limits/limits.h"
#include "morse/spacing.h"

namespace tonewick::settings {

/// @brief The character speeds in WPM that the tick's limits give: the slowest at the
/// longest tick, the fastest at the shortest, the first at the first tick. A drill that sets
/// a speed of its own (the sprint, the keyer) keeps within them, so that its tick is one the
/// slider and the command line take too.
inline Limits<double> characterWpmLimits() {
    return {morse::characterWpm(limits::tickMs.high), morse::characterWpm(limits::tickMs.low),
            morse::characterWpm(limits::tickMs.initial)};
}

} // namespace tonewick::settings
