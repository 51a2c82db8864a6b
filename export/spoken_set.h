#pragma once

#include "band/band_settings.h"
#include "export/export_timeline.h"
#include "limits/limits.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A spoken set laid out on a timeline: each item's Morse, a pause, the voice saying it, a
/// pause, the Morse again. No speech is made here; the voices come rendered.
namespace tonewick::exporter {

/// @brief How every item of a set sounds. The Morse is a station's keyed sine: any speed
/// exactly (a dit of 1.2 / wpm s, not the nearest tick), Farnsworth gaps, a click-free edge
/// on every element and a pitch of its own per item, none of which the player's tick and
/// instrument give.
struct SpokenSetShape {
    double wpm = 25.0;         ///< the characters' speed
    double effectiveWpm = 0.0; ///< with longer gaps when above 0 and below wpm
    int pauseMs = settings::limits::spokenPauseMs.initial; ///< between the Morse and the voice
    int gapMs = settings::limits::spokenGapMs.initial;     ///< between two items
    int morseRepeats = settings::limits::spokenMorseRepeats.initial;
    int voiceRepeats = settings::limits::spokenVoiceRepeats.initial;
    std::optional<int> pitchHz; ///< every item at this pitch; none: a pitch drawn per item
    int riseMs = settings::limits::riseMs.initial;
    bool courtesyTone = false; ///< a short high tone between two items
    band::Fading fading = band::Fading::Off;
    std::uint64_t seed = 0; ///< the pitches drawn
};

/// @brief One item: its Morse in the encoder's one-byte text, and the voice saying it at
/// the export's rate.
struct SpokenItem {
    std::string morse;
    std::shared_ptr<const std::vector<float>> voice;
};

/// @brief Where one item's parts lie on the file.
struct SpokenItemPlaces {
    std::vector<StationSegment> morse;
    std::vector<SampleSpan> voice;
};

/// @brief A set's timeline and where each item lies.
struct SpokenSetLayout {
    ExportTimeline timeline;
    std::vector<SpokenItemPlaces> items;
};

/// @brief The pitch that item @p index of a set drawn from @p seed sounds at: every pitch of
/// settings::limits::spokenRandomPitchHz alike, the same for the same seed on every machine.
int drawnPitchHz(std::uint64_t seed, std::size_t index);

/// @brief Frames from a station's start to the end of its last element (its half amplitude).
std::int64_t morseSoundFrames(const StationSegment& station);

/// @brief The set's items one after another: the Morse, a pause, the voice (repeated with a
/// pause between), a pause, the Morse again as often as asked, then the gap (and the
/// courtesy tone with a gap after it) before the next item. The band sounds with the Morse
/// only, from a little before its first element to the end of its tail.
SpokenSetLayout spokenSetLayout(const std::vector<SpokenItem>& items, const SpokenSetShape& shape);

} // namespace tonewick::exporter
