#include "playback/sound_mix.h"

#include "playback/short_message.h"

#include <algorithm>
#include <array>

namespace tonewick::playback {
namespace {

constexpr int kMaxChannels = 16;

} // namespace

ApplyResult applyToSound(fluid_synth_t* synth, band::SoundEngine* engine, std::uint32_t message) {
    if (isMarker(message)) {
        if (engine == nullptr) {
            return ApplyResult::Applied;
        }
        if (message == kOperatorKeyDownMarker || message == kOperatorKeyUpMarker) {
            engine->setOperatorKey(message == kOperatorKeyDownMarker);
        } else {
            engine->setRunActive(message == kRunStartsMarker);
        }
        return ApplyResult::Applied;
    }
    if (engine != nullptr && engine->hasOwnTone() && isNoteMessage(message)) {
        isNoteOn(message) ? engine->keyDown() : engine->keyUp();
        return ApplyResult::Applied;
    }
    return synth != nullptr ? applyMidiMessage(synth, message) : ApplyResult::Applied;
}

int renderSound(fluid_synth_t* synth, band::SoundEngine* engine, const SoundBuffers& buffers,
                int offset, int frames) {
    if (frames <= 0) {
        return FLUID_OK;
    }
    const int nout = std::min(buffers.nout, kMaxChannels);
    std::array<float*, kMaxChannels> out{};
    for (int i = 0; i < nout; ++i) {
        out[i] = buffers.out[i] + offset;
    }
    std::array<float*, kMaxChannels> fx{};
    int nfx = std::min(buffers.nfx, kMaxChannels);
    for (int i = 0; i < nfx; ++i) {
        fx[i] = buffers.fx[i] + offset;
    }
    if (nfx == 0 && nout >= 2) {
        // Drivers without effect buffers: the effects go into the dry mix.
        fx = {out[0], out[1], out[0], out[1]};
        nfx = 4;
    }
    const int result = synth != nullptr
                           ? fluid_synth_process(synth, frames, nfx, fx.data(), nout, out.data())
                           : FLUID_OK;
    if (engine != nullptr && nout >= 2) {
        engine->process(out[0], out[1], frames);
    }
    return result;
}

} // namespace tonewick::playback
