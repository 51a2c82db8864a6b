#pragma once

#include <fluidsynth.h>

#include <functional>
#include <string>
#include <vector>

namespace tonewick::playback {

/// @brief Where a General MIDI soundfont may be: FluidSynth's default soundfont first, then
/// where Linux distributions install one.
std::vector<std::string> soundfontCandidates(fluid_settings_t* settings);

/// @brief The first of @p paths that is a readable file; empty when there is none.
std::string firstExistingFile(const std::vector<std::string>& paths);

/// @brief The audio drivers to try, in the platform's usual order, that this FluidSynth
/// build has. An empty name stands for FluidSynth's own default driver.
std::vector<std::string> platformAudioDrivers(fluid_settings_t* settings);

/// @brief Whether an audio driver is worth trying at all: JACK only when
/// @p jackServerRunning is given and says a server runs. A JACK client would otherwise
/// start a JACK server of its own, which takes seconds and fails on a machine without a
/// sound card.
bool audioDriverMayWork(const std::string& driver, const std::function<bool()>& jackServerRunning);

/// @brief The drivers' names as the user is told them, "default" standing for an empty name.
std::vector<std::string> driverNames(const std::vector<std::string>& drivers);

} // namespace tonewick::playback
