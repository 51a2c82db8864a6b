#pragma once

#include <string>

namespace tonewick::playback {

/// @brief Frames per buffer for an audio driver when the settings ask for none.
///
/// FluidSynth's PulseAudio driver asks the server for a target buffer of a single period
/// (it leaves the number of periods aside), so there the period is the whole buffer: at 256
/// frames (5.3 ms) the stream ran dry thousands of times a minute on a busy machine. It is
/// used only when the program is built without its own PulseAudio stream, with 1024 frames.
/// Drivers that take several periods keep small ones.
int usualPeriodSize(const std::string& driver);

/// @brief Gives the sound server's client thread of this process (the one that carries the
/// audio to the server) the real-time @p priority that the synthesizer's own audio thread
/// has, where the system allows it. Without it, a busy machine holds the finished audio
/// back until the server runs dry. The number of threads raised.
int raiseSoundServerThreads(int priority);

} // namespace tonewick::playback
