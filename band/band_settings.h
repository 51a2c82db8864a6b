#pragma once

#include "limits/limits.h"

#include <cstdint>

namespace tonewick::band {

/// @brief The peak of the tone at the first start's volume: the built-in synthesizer's tone
/// peaks near -6 dBFS, and the click-free tone, the band's levels and the stations take the
/// same.
inline constexpr double kToneAmplitude = 0.5;

/// @brief The click-free tone: its pitch and the time each edge takes from 10 % to 90 %.
struct ToneShape {
    int pitchHz = settings::limits::toneHz.initial;
    int riseMs = settings::limits::riseMs.initial;

    bool operator==(const ToneShape&) const = default;
};

/// @brief Fading (QSB): how fast the tone's strength wanders. Flutter, far quicker, is for
/// stations only; the band's own fading offers the first three.
enum class Fading { Off, Slow, Fast, Flutter };
/// @brief How much static (QRN) or how many other stations (QRM).
enum class Intensity { Off, Light, Heavy };

/// @brief What the band adds to a run: noise through the receiver filter, fading, static
/// and other stations. All off is a clean copy, as the synthesizer always gave.
struct BandConditions {
    bool noise = false;
    int snrDb = settings::limits::snrDb.initial; ///< tone power against noise power in 500 Hz
    int filterHz = settings::limits::kInitialReceiverFilter;
    Fading qsb = Fading::Off;
    Intensity qrn = Intensity::Off;
    Intensity qrm = Intensity::Off;

    /// @brief True when anything at all is added to the clean tone.
    bool any() const {
        return noise || qsb != Fading::Off || qrn != Intensity::Off || qrm != Intensity::Off;
    }
    bool operator==(const BandConditions&) const = default;
};

/// @brief What the receiver does while the operator keys: nothing (the first start's way),
/// falls silent, or drops 20 dB (the band and the stations; the sidetone stays).
enum class BreakIn { Off, Mute, Duck };

} // namespace tonewick::band
