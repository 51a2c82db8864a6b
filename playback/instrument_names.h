#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tonewick::playback {

/// @brief The General MIDI name of @p program (counted from 0); empty outside 0 to 127.
std::string_view generalMidiProgramName(int program);

/// @brief One preset of a soundfont: where Bank Select and Program Change find it.
struct SoundfontPreset {
    int bank = 0;
    int program = 0; ///< counted from 0
    std::string name;

    bool operator==(const SoundfontPreset&) const = default;
};

/// @brief The presets of the soundfont the built-in synthesizer loads, by bank and program;
/// none when no soundfont is found. Reads the soundfont file: call it off the GUI thread.
std::vector<SoundfontPreset> builtInSynthesizerPresets();

/// @brief The presets of the soundfont file @p path, by bank and program; none when it
/// cannot be read.
std::vector<SoundfontPreset> soundfontPresets(const std::string& path);

} // namespace tonewick::playback
