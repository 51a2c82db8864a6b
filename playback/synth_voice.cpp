#include "playback/synth_voice.h"

namespace tonewick::playback {
namespace {

// The square lead's release lasts about 120 ms to -40 dB, which smears dits into each
// other at fast speeds. Shortened sixteen-fold it falls by 40 dB within about 7 ms: a
// clean keyed tone whose end is still an envelope, not a click.
constexpr float kReleaseOffsetTimecents = -4800.0F;

} // namespace

void applyVoiceSettings(fluid_settings_t* settings, double gain) {
    fluid_settings_setnum(settings, "synth.gain", gain);
    // A dry tone: reverb and chorus tails would blur the gaps between elements.
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
}

void shortenRelease(fluid_synth_t* synth) {
    const int channels = fluid_synth_count_midi_channels(synth);
    for (int channel = 0; channel < channels; ++channel) {
        fluid_synth_set_gen(synth, channel, GEN_VOLENVRELEASE, kReleaseOffsetTimecents);
    }
}

} // namespace tonewick::playback
