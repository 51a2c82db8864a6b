#pragma once

#include "playback/midi_output.h"

namespace tonewick::playback {

/// @brief The output of last resort, for a machine with nothing to play on: its open fails
/// with a text the user can act on, and every message goes nowhere.
class SilentOutput final : public MidiOutput {
public:
    std::string name() const override { return "No output"; }
    bool open() override { return false; }
    std::uint32_t send(std::uint32_t) override { return 0; }
    void close() override {}
    std::string errorText() const override { return "No MIDI output is available"; }
};

} // namespace tonewick::playback
