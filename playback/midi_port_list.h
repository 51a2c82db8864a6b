#pragma once

#include <string>
#include <vector>

namespace tonewick::playback {

/// @brief The ports one MIDI API lists, in its own order.
struct ApiPorts {
    std::string api; ///< "ALSA", "JACK"
    std::vector<std::string> portNames;
};

/// @brief Ports a message can be sent to, or ports that send (a key adapter's).
enum class PortDirection { Output, Input };

/// @brief The ports of every MIDI API that works on this machine, in one fixed order: ALSA
/// (when the sequencer device exists), then JACK (when a server answers). Tonewick's own JACK
/// ports are left out: they would only feed the program back to itself. The one lister of
/// the sound outputs and of the key adapters' inputs.
std::vector<ApiPorts> systemMidiPorts(PortDirection direction);

} // namespace tonewick::playback
