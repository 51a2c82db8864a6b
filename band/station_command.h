#pragma once

#include "band/band_settings.h"

#include <cstdint>

namespace tonewick::band {

class BandSound;
class StationText;

/// @brief How a station sounds: its pitch, level, speed, fading and keying edges.
struct StationSetup {
    double pitchHz = 600.0;
    double levelDb = 0.0; ///< against the operator's tone at the first start's volume
    double wpm = 20.0;    ///< its characters' speed
    Fading fading = Fading::Off;
    double riseMs = 5.0; ///< each raised-cosine edge, 10 % to 90 %
    /// @brief Its fading's draws; the same seed fades the same way.
    std::uint64_t seed = 0;
    double fadeHz = 0.0; ///< how fast it fades; 0: the rate of its kind of fading
};

/// @brief The setup of the station @p profile describes (anything with its pitch, level, speed,
/// fading and rise: a window's station, an export's), fading from @p seed.
template <typename Profile> StationSetup stationSetup(const Profile& profile, std::uint64_t seed) {
    StationSetup setup{profile.pitchHz, profile.levelDb, profile.wpm,
                       profile.fading,  profile.riseMs,  seed};
    if constexpr (requires { profile.fadeHz; }) {
        setup.fadeHz = profile.fadeHz;
    }
    return setup;
}

/// @brief What the sound engine is told, and the frame it takes effect on (the engine's own
/// count of frames; an earlier frame means at once). Commands of one frame apply in the
/// order they were given. A text is only borrowed: whoever sends it keeps it alive until
/// the engine reports it ended (StationReport), and so for a band.
struct Command {
    enum class Kind : std::uint8_t {
        AddStation,        ///< setup: a voice from now on, idle (a station there is replaced)
        SendText,          ///< text: keyed from the frame (a text under way is cut first)
        StopText,          ///< the text under way ends; those sent for later are dropped
        StationPitch,      ///< value: Hz, from the frame on, mid-element too
        StationLevel,      ///< value: dB
        StationSpeed,      ///< value: WPM, the rest of the text at it
        RemoveStation,     ///< the text ends and the voice is free
        StopAllStations,   ///< every station's texts end (Stop)
        TonePitch,         ///< value: Hz, the operator's click-free tone
        ToneAmplitude,     ///< value: the operator's tone's peak; the band's levels follow it
        ToneRise,          ///< value: ms
        ClickFree,         ///< value: 1 keys the engine's own tone, 0 leaves notes to the synth
        StationGain,       ///< value: every station's level against its own (the synth's level)
        BreakIn,           ///< value: a band::BreakIn
        Band,              ///< band: the band from now on (nullptr: none); the old one is reported
        StationInstrument, ///< value: program + 128 x bank, on a MIDI port's station channels
        StationBend,       ///< value: 1 where a MIDI port takes pitch bend for the stations
    };
    Kind kind = Kind::StopAllStations;
    std::uint8_t station = 0;
    std::int64_t frame = 0;
    double value = 0.0;
    const StationText* text = nullptr;
    StationSetup setup;
    BandSound* band = nullptr;
};

/// @brief What the engine reports back: a station's text ended (finished, or cut by a stop,
/// a new text or the station's removal; the engine holds it no longer), or it let go of a
/// band it was given.
struct StationReport {
    enum class Kind : std::uint8_t { TextEnded, BandReleased };
    Kind kind = Kind::TextEnded;
    std::uint8_t station = 0;
    bool finished = false;
    std::int64_t frame = 0;       ///< the end of its last element, or of what was cut
    const void* object = nullptr; ///< the text, or the band
};

} // namespace tonewick::band
