#pragma once

#include "band/band_settings.h"
#include "morse_reading.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tonewick::analysis {

/// @brief One of twenty stations sounding at once: its speed (12 to 45 WPM), pitch (within
/// 300 Hz of 600 Hz), level, fading and text.
struct ChorusStation {
    double wpm = 20.0;
    double pitchHz = 600.0;
    double levelDb = -12.0;
    band::Fading fading = band::Fading::Off;
    std::uint64_t seed = 0;
    std::string text;
};

/// @brief The twenty, the faster ones further apart in pitch, so that each keeps a band of
/// its own as wide as its keying needs.
std::vector<ChorusStation> twentyStations();

/// @brief The band they sound over: noise at 30 dB through the 2,400 Hz filter, slow fading.
band::BandConditions chorusBand();

/// @brief Station kChanged changes pitch and speed to these at the word gap kChangeAtTicks
/// ticks into its text.
inline constexpr std::size_t kChanged = 9;
inline constexpr double kChangedPitchHz = 895.0;
inline constexpr double kChangedWpm = 36.0;
/// @brief Ticks from the start of the changed station's text to the middle of its second
/// word gap, where the change is made.
std::int64_t changeAtTicks();
/// @brief Ticks of its text from the first tone after the change to the end.
std::int64_t ticksAfterChange();

/// @brief @p station's text read from @p samples band-passed at its pitch, tick by tick from
/// its first tone after @p from, for as long as its text lasts; the changed station at its
/// new speed and pitch from the change on.
std::string readStation(std::span<const float> samples, double sampleRate,
                        const ChorusStation& station, std::size_t index, std::int64_t from = 0);

} // namespace tonewick::analysis
