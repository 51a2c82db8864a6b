#include "playback/synth_setup.h"

#include "playback/fluid_log.h"
#include "playback/synth_environment.h"
#include "playback/synth_output.h"
#include "playback/synth_voice.h"

#include <algorithm>
#include <cmath>

namespace tonewick::playback {
namespace {

constexpr double kLargestSynthGain = 10.0;

// The gain goes into the settings, so that the synthesizer starts at it: a gain set after
// the start is rounded to a float on the way, and the tone would differ by a bit.
FluidSettingsPtr toneSettings(double sampleRate, double levelDb) {
    FluidSettingsPtr settings(new_fluid_settings());
    if (settings) {
        fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
        applyVoiceSettings(settings.get(), synthGainFor(levelDb));
        // Loads only the samples of the presets in use: a fraction of the start-up time and
        // memory of the whole General MIDI set.
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    }
    return settings;
}

bool loadSoundfont(ToneSynth& tone, const std::vector<std::string>& soundfonts,
                   ToneSynthFailure& failure) {
    const std::vector<std::string> candidates =
        soundfonts.empty() ? soundfontCandidates(tone.settings.get()) : soundfonts;
    const std::string path = firstExistingFile(candidates);
    if (path.empty()) {
        failure = {ToneSynthFailure::Kind::NoSoundfont, candidates, {}, {}};
        return false;
    }
    FluidErrorCapture capture;
    if (fluid_synth_sfload(tone.synth.get(), path.c_str(), 1) == FLUID_FAILED) {
        failure = {ToneSynthFailure::Kind::SoundfontNotLoaded, {}, path, capture.text()};
        return false;
    }
    tone.soundfontPath = path;
    return true;
}

} // namespace

std::optional<ToneSynth> setUpToneSynth(double sampleRate, double levelDb,
                                        const std::vector<std::string>& soundfonts,
                                        ToneSynthFailure& failure) {
    FluidErrorCapture capture;
    ToneSynth tone;
    tone.settings = toneSettings(sampleRate, levelDb);
    if (tone.settings) {
        tone.synth.reset(new_fluid_synth(tone.settings.get()));
    }
    if (!tone.synth) {
        failure = {ToneSynthFailure::Kind::NotStarted, {}, {}, capture.text()};
        return std::nullopt;
    }
    if (!loadSoundfont(tone, soundfonts, failure)) {
        return std::nullopt;
    }
    shortenRelease(tone.synth.get());
    return tone;
}

double levelFactor(double levelDb) {
    return std::pow(10.0, levelDb / 20.0);
}

// FluidSynth takes a gain of up to 10 (a setting beyond it is refused, a call clamps it),
// which is the default level and about 2.2 dB more: the instrument's tone goes no louder.
double synthGainFor(double levelDb) {
    return std::min(kLargestSynthGain, kDefaultSynthGain * levelFactor(levelDb));
}

double ownToneAmplitude(const SoundSettings& sound, double levelDb) {
    return (sound.clickFreeTone ? band::toneAmplitudeFor(sound.velocity) : band::kToneAmplitude) *
           levelFactor(levelDb);
}

band::EngineSetup soundEngineSetup(const SoundSettings& sound, double levelDb, double sampleRate,
                                   std::uint64_t seed) {
    band::EngineSetup setup;
    setup.sampleRate = sampleRate;
    setup.clickFreeTone = sound.clickFreeTone;
    setup.tone = sound.tone;
    setup.band = sound.band;
    setup.toneAmplitude = ownToneAmplitude(sound, levelDb);
    setup.stationGain = levelFactor(levelDb);
    setup.seed = seed;
    return setup;
}

} // namespace tonewick::playback
