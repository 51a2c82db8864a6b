#pragma once

#include "band/band_settings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tonewick::playback {

/// @brief Stations on a MIDI port: their pitch bent to the hertz (for ports that take pitch
/// bend) or only the nearest note. Auto bends on JACK ports and not on ALSA ones, which are
/// often devices whose bend range is their own.
enum class StationBend { Auto, On, Off };

/// @brief The tone the player sounds: which note, how loud, on which instrument. The
/// defaults give the three messages of midi:: byte for byte.
struct SoundSettings {
    int note = 60;     ///< MIDI note number, 36 to 96
    int velocity = 64; ///< Note On velocity, 1 to 127
    int program = 80;  ///< General MIDI program counted from 0 (80 is Lead 1, square)
    int bank = 0;      ///< sound bank; Bank Select is sent only for a bank other than 0
    /// @brief The built-in synthesizer's own click-free sine in place of the program; a MIDI
    /// port, which can't make it, plays the program and note as ever.
    bool clickFreeTone = false;
    band::ToneShape tone;      ///< the click-free tone's pitch in Hz and its edges
    band::BandConditions band; ///< what a run adds around the tone (built-in synthesizer)
    /// @brief What the receiver does while the operator keys (built-in synthesizer).
    band::BreakIn breakIn = band::BreakIn::Off;
    StationBend stationBend = StationBend::Auto;

    bool operator==(const SoundSettings&) const = default;
};

/// @brief What the player starts with: the user's sound, level and output.
struct PlaybackPreferences {
    SoundSettings sound;
    double levelDb = 0.0;   ///< the built-in synthesizer's level against its default
    std::string outputName; ///< the output to open by its name; empty: the device rule
};

/// @brief The messages that select the instrument on channel 1: Bank Select (controller 0)
/// when the bank is not 0, then the program change.
std::vector<std::uint32_t> instrumentMessages(const SoundSettings& sound);
/// @brief As above, on an output whose bank is @p bankInUse: Bank Select is sent also to go
/// back to bank 0 from another.
std::vector<std::uint32_t> instrumentMessages(const SoundSettings& sound, int bankInUse);
/// @brief Note On of the settings' note at their velocity, channel 1.
std::uint32_t noteOnMessage(const SoundSettings& sound);
/// @brief Note Off, sent as a Note On with velocity 0, channel 1.
std::uint32_t noteOffMessage(const SoundSettings& sound);

} // namespace tonewick::playback
