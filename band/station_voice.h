#pragma once

#include "band/keyed_sine.h"
#include "band/rayleigh_fading.h"
#include "band/station_command.h"
#include "band/station_keying.h"

#include <cstdint>
#include <optional>

namespace tonewick::band {

/// @brief One station of the sound engine: its text keyed at its speed through a keyed sine
/// of its own, at its pitch and level, through its own fading. Everything it needs is made
/// with it; add() and every change after it only set numbers, so they may happen on the
/// audio thread.
class StationVoice {
public:
    /// @brief A station's fading draws from a stream of its own seed, apart from the band's.
    static constexpr std::uint64_t kFadingStream = 16;

    /// @brief @p phase: where the carrier of each station added here starts, in radians.
    explicit StationVoice(double sampleRate, double phase = 0.0);

    /// @brief What a render found: the text ended at @p frame.
    struct Ending {
        const StationText* text = nullptr;
        std::int64_t frame = 0;
    };

    /// @brief A new station here, idle; @p gain is every station's level (the synth's).
    void add(const StationSetup& setup, double gain);
    /// @brief Keys @p text from @p frame (or, after a cut, a word gap after it); returns the
    /// text it cut, if any. A text on a silent voice starts its carrier at the voice's own
    /// phase, so a text sounds the same whenever it is sent; through its gaps the phase runs on.
    const StationText* send(const StationText* text, std::int64_t frame);
    /// @brief The text under way ends at @p frame (the key goes up); returns it, if any.
    const StationText* stop(std::int64_t frame);
    void setPitch(double pitchHz) { sine_.setPitch(pitchHz); }
    void setLevel(double levelDb);
    void setSpeed(double wpm, std::int64_t frame);
    void setGain(double gain);

    /// @brief Adds frames [@p from, @p from + @p frames) to @p out. Returns whether its text
    /// ended there, and where, in @p ending.
    bool render(float* out, std::int64_t from, int frames, Ending& ending);
    /// @brief Nothing sounds and no text is under way or waiting.
    bool isSilent() const { return !keying_.sending() && sine_.isSilent(); }
    bool inUse() const { return inUse_; }
    void release() { inUse_ = false; }

private:
    void renderSpan(float* out, int frames);
    void applyChange(std::int64_t frame, Ending& ending, bool& ended);
    double targetAmplitude() const;

    double sampleRate_;
    double phase_;
    KeyedSine sine_;
    std::optional<RayleighFading> fading_;
    StationKeying keying_;
    double framesPerTick_ = 1.0;
    double levelDb_ = 0.0;
    double gain_ = 1.0;
    double amplitude_ = 0.0; ///< the level now, ramping to its target
    double rampStep_ = 0.0;
    int rampLeft_ = 0;
    bool inUse_ = false;
};

} // namespace tonewick::band
