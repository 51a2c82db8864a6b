#pragma once

#include <string>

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

} // namespace tonewick::playback
