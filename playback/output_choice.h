#pragma once

#include <string>
#include <vector>

namespace tonewick::playback {

/// @brief One output the user can choose.
struct OutputChoice {
    enum class Kind { MidiPort, BuiltInSynth };
    Kind kind = Kind::BuiltInSynth;
    std::string api;         ///< the MIDI API of a port ("ALSA", "JACK"); empty for the synth
    std::string portName;    ///< the port's name as the API lists it
    std::string displayName; ///< what the user sees

    friend bool operator==(const OutputChoice&, const OutputChoice&) = default;
};

/// @brief The output ports one MIDI API lists, in its own order.
struct ApiPorts {
    std::string api; ///< "ALSA", "JACK"
    std::vector<std::string> portNames;
};

} // namespace tonewick::playback
