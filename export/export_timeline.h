#pragma once

#include "band/band_settings.h"
#include "morse/morse_encoder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace tonewick::exporter {

/// @brief A tone script played as the player plays it: its tick 0 (the instrument messages)
/// falls on @c startSample, and tick k on startSample + k x tickMs ms, rounded to the nearest
/// sample (whole milliseconds fall on whole samples at 48 kHz).
struct ScriptSegment {
    std::int64_t startSample = 0;
    morse::SharedScript script;
    double tickMs = 48.0;
};

/// @brief A station's transmission: @c text keyed at @c wpm (a dit of 1.2 / wpm s, any
/// speed, timed in samples), with Farnsworth gaps when @c effectiveWpm is above 0 and below
/// @c wpm, a sine at @c pitchHz with click-free edges of @c riseMs, @c levelDb against the
/// tone's peak, its own fading. The first element's edge is half way up on @c startSample.
struct StationSegment {
    std::int64_t startSample = 0;
    std::string text; ///< one byte a character, as the encoder takes it
    double wpm = 25.0;
    double effectiveWpm = 0.0;
    double pitchHz = 600.0;
    double levelDb = 0.0;
    double riseMs = 5.0;
    band::Fading fading = band::Fading::Off;
};

/// @brief A clip of sound (speech, a courtesy tone): mono samples at @c sampleRate, mixed into
/// both channels as they are from @c startSample on (brought to the export's rate first).
/// Neither the synthesizer level nor the band touches it.
struct ClipSegment {
    std::int64_t startSample = 0;
    std::shared_ptr<const std::vector<float>> samples;
    int sampleRate = 48000;
};

using TimelineSegment = std::variant<ScriptSegment, StationSegment, ClipSegment>;

/// @brief The samples [begin, end) of a file.
struct SampleSpan {
    std::int64_t begin = 0;
    std::int64_t end = 0;
};

/// @brief What an export holds: segments, each placed on a sample of the file (48 kHz),
/// mixed where they overlap. Script segments share channel 1 and the export's sound, as the
/// player's one voice does, so they should not overlap one another.
struct ExportTimeline {
    std::vector<TimelineSegment> segments;
    /// @brief Where the band (noise, static, other stations) sounds, each span faded in and
    /// out as a run is live; none: from the first sample to the last. A spoken set keeps it
    /// to the Morse, so that the voice is heard clean.
    std::vector<SampleSpan> bandSpans = {};
};

/// @brief The timeline of one script played from the start at @p tickMs.
ExportTimeline scriptTimeline(morse::SharedScript script, double tickMs);

/// @brief Silence rendered after a script or a station ends, for the last note's release.
inline constexpr int kAudioTailMs = 200;

/// @brief Frames of audio the timeline gives: up to the end of the segment that ends last. A
/// script segment lasts every tick it plays, then the tail rounded up to whole ticks; a
/// station its text, then the tail; a clip its samples.
std::int64_t timelineFrameCount(const ExportTimeline& timeline);

/// @brief Frames of audio that exporting @p script at @p tickMs gives.
std::int64_t audioFrameCount(std::string_view script, double tickMs);

/// @brief The sample of tick @p tick of a script at @p tickMs.
std::int64_t tickSample(std::int64_t tick, double tickMs);

} // namespace tonewick::exporter
