#pragma once

#include "playback/midi_output.h"
#include "playback/midi_port_list.h"
#include "playback/output_choice.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tonewick::playback {

/// @brief The built-in synthesizer's entry.
OutputChoice builtInSynthesizer();

/// @brief The outputs for the given ports, in their order, through-ports left out, then the
/// built-in synthesizer. listOutputs() is this over the ports the machine has.
std::vector<OutputChoice> outputsFromPorts(const std::vector<ApiPorts>& apis);

/// @brief Every output, in one fixed order: the ports of every MIDI API that works on this
/// machine (through-ports, which make no sound, and Tonewick's own JACK ports left out), then
/// the built-in synthesizer.
std::vector<OutputChoice> listOutputs();

/// @brief The device rule: the last MIDI port listed; with none, the built-in synthesizer.
OutputChoice defaultOutput(const std::vector<OutputChoice>& outputs);

/// @brief The output the user knows as @p name (its display or port name); none when it
/// is not listed or the name is empty.
std::optional<OutputChoice> findOutput(const std::vector<OutputChoice>& outputs,
                                       const std::string& name);

/// @brief Makes the output for @p choice (not yet opened).
std::unique_ptr<MidiOutput> makeOutput(const OutputChoice& choice);

} // namespace tonewick::playback
