#pragma once

namespace tonewick::copy {

/// @brief The capital of a letter (Windows-1252, accented letters too); any other character
/// as it is. Morse has no letter case, so a copy and a character set are compared in capitals.
char toCapital(char character);

} // namespace tonewick::copy
