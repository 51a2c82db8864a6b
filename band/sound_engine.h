#pragma once

#include "band/band_settings.h"
#include "band/keyed_sine.h"
#include "band/other_stations.h"
#include "band/rayleigh_fading.h"
#include "band/receiver_noise.h"
#include "band/static_crashes.h"

#include <cstdint>
#include <optional>

namespace tonewick::band {

/// @brief The peak of the tone at the first start's volume: the built-in synthesizer's tone
/// peaks near -6 dBFS, and the click-free tone and the band's levels take the same.
inline constexpr double kToneAmplitude = 0.5;

/// @brief The click-free tone's peak at Note On velocity @p velocity (1 to 127): in
/// proportion to it, kToneAmplitude at the first start's 64, never above 0.95.
double toneAmplitudeFor(int velocity);

/// @brief How fast fading of @p fading wanders, in Hz: slow about 0.1, fast about 1.
double fadeRateHz(Fading fading);

/// @brief What a SoundEngine makes.
struct EngineSetup {
    double sampleRate = 48000.0;
    bool clickFreeTone = false; ///< keys its own sine; otherwise the synthesizer's tone is used
    ToneShape tone;
    BandConditions band;
    double toneAmplitude = kToneAmplitude; ///< the tone's peak; the band's levels follow it
    std::uint64_t seed = 0;
};

/// @brief The sound of our own, mixed into the synthesizer's buffers on the audio thread:
/// the click-free tone, and the band around the tone during a run. Everything random comes
/// from the one seed, so the same setup and key changes give the same samples. Nothing here
/// allocates after construction, locks or waits.
class SoundEngine {
public:
    explicit SoundEngine(const EngineSetup& setup);

    /// @brief The key, from the next sample on (the click-free tone only).
    void keyDown();
    void keyUp();
    bool isKeyDown() const { return sine_ && sine_->isKeyDown(); }
    /// @brief True when the engine keys a tone of its own (the click-free tone).
    bool hasOwnTone() const { return sine_.has_value(); }
    /// @brief A run begins or ends: the band fades in or out over a few milliseconds. Notes
    /// outside a run never get noise or fading.
    void setRunActive(bool active);
    bool runActive() const { return runTarget_ > 0.0; }
    /// @brief Frames from a key change to the click-free tone's half amplitude (0 without it).
    int toneLatencyFrames() const;
    /// @brief True when the engine changes anything at all.
    bool isActive() const { return sine_.has_value() || setup_.band.any(); }

    /// @brief @p left and @p right hold @p frames samples of the synthesizer's sound; fading
    /// is applied to it, and the click-free tone and the band are added.
    void process(float* left, float* right, int frames);

private:
    float bandSample();

    EngineSetup setup_;
    double tonePower_;
    std::optional<KeyedSine> sine_;
    std::optional<RayleighFading> fading_;
    std::optional<ReceiverNoise> noise_;
    std::optional<StaticCrashes> crashes_;
    std::optional<OtherStations> stations_;
    double noiseDensity_ = 0.0;
    double runLevel_ = 0.0;
    double runTarget_ = 0.0;
    double runStep_;
};

} // namespace tonewick::band
