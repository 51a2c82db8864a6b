#pragma once

#include "band/sound_engine.h"
#include "playback/fluid_handles.h"
#include "playback/sound_settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tonewick::playback {

/// @brief FluidSynth with Tonewick's voice and a General MIDI soundfont loaded: the tone of
/// the built-in synthesizer, live and in every audio export.
struct ToneSynth {
    FluidSettingsPtr settings;
    FluidSynthPtr synth;
    std::string soundfontPath;
};

/// @brief Why a ToneSynth could not be set up; the caller says it in its own words.
struct ToneSynthFailure {
    enum class Kind { NotStarted, NoSoundfont, SoundfontNotLoaded };
    Kind kind = Kind::NotStarted;
    std::vector<std::string> lookedFor; ///< NoSoundfont: the files tried
    std::string soundfont;              ///< SoundfontNotLoaded: the file that failed
    std::string detail;                 ///< what FluidSynth logged, if anything
};

/// @brief The one set-up of the synthesizer that sounds Tonewick's tone: @p sampleRate, the
/// voice (synthesizer level @p levelDb, no reverb or chorus, the shortened release), only
/// the samples in use loaded, the first readable file of @p soundfonts (empty: FluidSynth's
/// default soundfont, then where Linux distributions install one). Nothing when it fails,
/// with @p failure saying why. FluidSynth's log goes to the caller's FluidErrorCapture.
std::optional<ToneSynth> setUpToneSynth(double sampleRate, double levelDb,
                                        const std::vector<std::string>& soundfonts,
                                        ToneSynthFailure& failure);

/// @brief The synthesizer level as a factor: 1 at 0 dB.
double levelFactor(double levelDb);
/// @brief FluidSynth's gain for the synthesizer level @p levelDb, no more than FluidSynth
/// takes (about +2.2 dB).
double synthGainFor(double levelDb);

/// @brief The peak of the sound engine's own tone for @p sound at @p levelDb.
double ownToneAmplitude(const SoundSettings& sound, double levelDb);

/// @brief The sound engine of @p sound at the synthesizer level @p levelDb: the click-free
/// tone at its volume, the band around it and the stations, all scaled by the level as
/// FluidSynth's tone is (live and in exports alike).
band::EngineSetup soundEngineSetup(const SoundSettings& sound, double levelDb, double sampleRate,
                                   std::uint64_t seed);

} // namespace tonewick::playback
