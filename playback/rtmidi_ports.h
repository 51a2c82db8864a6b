#pragma once

#include <rtmidi/RtMidi.h>

#include <optional>
#include <string>
#include <vector>

/// @brief What the output and the key input share of RtMidi: its API names and its ports by
/// name. For the .cpp files that talk to RtMidi; nothing else needs its header.
namespace tonewick::playback {

inline constexpr const char* kAlsaApi = "ALSA";
inline constexpr const char* kJackApi = "JACK";

/// @brief RtMidi's API for @p name ("ALSA", "JACK").
RtMidi::Api rtmidiApiNamed(const std::string& name);

/// @brief The names of the ports @p midi lists, in its order.
std::vector<std::string> portNames(RtMidi& midi);

/// @brief The number of the port @p midi lists as @p name: port numbers shift as other
/// programs come and go, so a port is always found by its name.
std::optional<unsigned> portNumber(RtMidi& midi, const std::string& name);

} // namespace tonewick::playback
