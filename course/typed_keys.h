#pragma once

namespace tonewick::drills {

/// @brief Whether a character typed into the keyboard drill's box is sounded: ",", ".",
/// "/", the digits, ":", ";", "?" and the letters A to Z and a to z. Every other byte is
/// only shown, even where the encoder knows a code for it.
bool playsWhenTyped(unsigned char character);

} // namespace tonewick::drills
