#pragma once

#include "speech/speech_synth.h"

#include <string>

namespace tonewick::speech {

/// @brief @p clip at @p sampleRate (the rate of the sound it joins); the same clip when it is
/// at that rate already. Empty samples and @p problem set when the converter fails.
Clip resampled(const Clip& clip, double sampleRate, std::string* problem = nullptr);

} // namespace tonewick::speech
