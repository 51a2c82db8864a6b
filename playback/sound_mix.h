#pragma once

#include "band/sound_engine.h"
#include "playback/midi_apply.h"

#include <fluidsynth.h>

#include <cstdint>

namespace tonewick::playback {

/// @brief The buffers one render fills: FluidSynth's output channels and, where the caller
/// has them, its effect channels.
struct SoundBuffers {
    int nfx = 0;
    float** fx = nullptr;
    int nout = 0;
    float** out = nullptr;
};

/// @brief Plays @p message on the built-in synthesizer's sound, the one way live sound and
/// exports do it: run marks go to the band, the operator's key to break-in, notes key the sound engine's own tone when it
/// has one, and everything else goes to FluidSynth (@p synth may be null where no message
/// needs it; @p engine where there is none).
ApplyResult applyToSound(fluid_synth_t* synth, band::SoundEngine* engine, std::uint32_t message);

/// @brief Renders @p frames into @p buffers from @p offset on: FluidSynth's tone added to
/// what they hold (without effect buffers the effects go into the dry mix), then the sound
/// engine's fading, tone and band. Returns FluidSynth's result.
int renderSound(fluid_synth_t* synth, band::SoundEngine* engine, const SoundBuffers& buffers,
                int offset, int frames);

} // namespace tonewick::playback
