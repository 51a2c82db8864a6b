#pragma once

#include <string>

namespace tonewick::testing {

/// @brief A paddle of the keyboard's Control keys (left: dit, right: dah) as the window
/// system delivers it, to the widget with the focus.
void paddle(bool dah, bool pressed);

/// @brief The learner keys @p text on the paddles at @p wpm. Each element's paddle closes half
/// a unit before the keyer decides what follows and opens half a unit into the element it
/// brought, and a character's first paddle closes at its ideal time: the keyer times every
/// element, so the waits here may be late by a good part of a unit. Meanwhile the event loop
/// runs on, as it does while a learner keys: the keyed edges reach the keying service as they
/// are made.
void keyByPaddles(const std::string& text, double wpm);

} // namespace tonewick::testing
