#pragma once

#include "band/band_settings.h"
#include "band/band_sound.h"
#include "band/command_schedule.h"
#include "band/keyed_sine.h"
#include "band/station_command.h"
#include "band/station_pool.h"

#include <array>
#include <cstdint>
#include <memory>

namespace tonewick::band {

/// @brief The click-free tone's peak at Note On velocity @p velocity (1 to 127): in
/// proportion to it, kToneAmplitude at the first start's 64, never above 0.95.
double toneAmplitudeFor(int velocity);

/// @brief What a SoundEngine makes.
struct EngineSetup {
    double sampleRate = 48000.0;
    bool clickFreeTone = false; ///< keys its own sine; otherwise the synthesizer's tone is used
    ToneShape tone;
    BandConditions band;
    double toneAmplitude = kToneAmplitude; ///< the tone's peak; the band's levels follow it
    double stationGain = 1.0; ///< every station's level against its own (the synth's level)
    std::uint64_t seed = 0;
};

/// @brief The sound of our own, mixed into the synthesizer's buffers on the audio thread:
/// the operator's click-free tone, the band around it during a run, and a pool of stations
/// (StationPool). Everything random comes from the one seed (a station's fading from its
/// own), so the same setup and the same commands on the same frames give the same samples.
/// It is told everything by commands, each on its frame (schedule()), so a change never
/// rebuilds it: the band's noise, static and fading run on. Nothing here allocates after
/// construction, locks or waits; one thread drives it (the audio thread live, the
/// renderer's thread in an export).
class SoundEngine {
public:
    explicit SoundEngine(const EngineSetup& setup);

    /// @brief The key, from the next sample on (the click-free tone only).
    void keyDown();
    void keyUp();
    bool isKeyDown() const { return clickFree_ && sine_.isKeyDown(); }
    /// @brief True when the engine keys a tone of its own (the click-free tone).
    bool hasOwnTone() const { return clickFree_; }
    /// @brief A run begins or ends: the band fades in or out over a few milliseconds. Notes
    /// outside a run never get noise or fading.
    void setRunActive(bool active);
    bool runActive() const { return runTarget_ > 0.0; }
    /// @brief The operator's key, for break-in: with it set, the receiver (the band and the
    /// stations) falls silent or quieter while the key is down and a moment after.
    void setOperatorKey(bool down);
    /// @brief Frames from a key change to the click-free tone's half amplitude (0 without it).
    int toneLatencyFrames() const;
    /// @brief True when the engine was set up to change the synthesizer's sound at all.
    bool isActive() const { return clickFree_ || band_ != nullptr; }

    /// @brief Takes @p command for its frame; false when the schedule is full (try again
    /// after the next process()). A command for a frame already processed applies at once.
    bool schedule(const Command& command);
    /// @brief The next frame process() renders: the engine's own count of frames.
    std::int64_t position() const { return position_; }
    /// @brief Texts ended and bands let go of, in order.
    StationReports& reports() { return reports_; }
    /// @brief Nothing sounds, nothing fades out and nothing is scheduled: process() would
    /// add nothing until the next command or key.
    bool idle() const;

    /// @brief @p left and @p right hold @p frames samples of the synthesizer's sound; fading
    /// is applied to it, and the click-free tone, the band and the stations are added.
    void process(float* left, float* right, int frames);

private:
    static constexpr int kChunk = 256;

    void applyDue();
    void apply(const Command& command);
    void useBand(BandSound* band);
    void renderChunk(float* left, float* right, int frames);
    void renderBand(int frames);
    void renderReceiverGain(int frames);
    bool bandRuns() const { return band_ != nullptr && (runLevel_ > 0.0 || runTarget_ > 0.0); }

    EngineSetup setup_;
    std::unique_ptr<BandSound> ownBand_;
    BandSound* band_ = nullptr;
    KeyedSine sine_;
    bool clickFree_;
    StationPool pool_;
    CommandSchedule schedule_;
    StationReports reports_;
    std::int64_t position_ = 0;
    std::int64_t bandFrame_ = 0; ///< the band's clock: it runs only during a run
    double runLevel_ = 0.0;
    double runTarget_ = 0.0;
    double runStep_;
    BreakIn breakIn_ = BreakIn::Off;
    bool operatorDown_ = false;
    std::int64_t holdLeft_ = 0; ///< frames of break-in left after the key went up
    double receiverGain_ = 1.0;
    double receiverStep_;
    std::array<float, kChunk> tone_{};
    std::array<float, kChunk> stations_{};
    std::array<float, kChunk> bandNoise_{};
    std::array<float, kChunk> bandStations_{};
    std::array<float, kChunk> fade_{};
    std::array<float, kChunk> run_{};
    std::array<float, kChunk> receiver_{};
};

} // namespace tonewick::band
