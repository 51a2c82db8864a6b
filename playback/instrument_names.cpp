#include "playback/instrument_names.h"

#include "playback/fluid_handles.h"
#include "playback/fluid_log.h"
#include "playback/synth_environment.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <memory>

namespace tonewick::playback {

namespace {

constexpr std::array<std::string_view, 128> kGeneralMidiPrograms{"Acoustic Grand Piano",
                                                                 "Bright Acoustic Piano",
                                                                 "Electric Grand Piano",
                                                                 "Honky-tonk Piano",
                                                                 "Electric Piano 1",
                                                                 "Electric Piano 2",
                                                                 "Harpsichord",
                                                                 "Clavi",
                                                                 "Celesta",
                                                                 "Glockenspiel",
                                                                 "Music Box",
                                                                 "Vibraphone",
                                                                 "Marimba",
                                                                 "Xylophone",
                                                                 "Tubular Bells",
                                                                 "Dulcimer",
                                                                 "Drawbar Organ",
                                                                 "Percussive Organ",
                                                                 "Rock Organ",
                                                                 "Church Organ",
                                                                 "Reed Organ",
                                                                 "Accordion",
                                                                 "Harmonica",
                                                                 "Tango Accordion",
                                                                 "Acoustic Guitar (nylon)",
                                                                 "Acoustic Guitar (steel)",
                                                                 "Electric Guitar (jazz)",
                                                                 "Electric Guitar (clean)",
                                                                 "Electric Guitar (muted)",
                                                                 "Overdriven Guitar",
                                                                 "Distortion Guitar",
                                                                 "Guitar harmonics",
                                                                 "Acoustic Bass",
                                                                 "Electric Bass (finger)",
                                                                 "Electric Bass (pick)",
                                                                 "Fretless Bass",
                                                                 "Slap Bass 1",
                                                                 "Slap Bass 2",
                                                                 "Synth Bass 1",
                                                                 "Synth Bass 2",
                                                                 "Violin",
                                                                 "Viola",
                                                                 "Cello",
                                                                 "Contrabass",
                                                                 "Tremolo Strings",
                                                                 "Pizzicato Strings",
                                                                 "Orchestral Harp",
                                                                 "Timpani",
                                                                 "String Ensemble 1",
                                                                 "String Ensemble 2",
                                                                 "SynthStrings 1",
                                                                 "SynthStrings 2",
                                                                 "Choir Aahs",
                                                                 "Voice Oohs",
                                                                 "Synth Voice",
                                                                 "Orchestra Hit",
                                                                 "Trumpet",
                                                                 "Trombone",
                                                                 "Tuba",
                                                                 "Muted Trumpet",
                                                                 "French Horn",
                                                                 "Brass Section",
                                                                 "SynthBrass 1",
                                                                 "SynthBrass 2",
                                                                 "Soprano Sax",
                                                                 "Alto Sax",
                                                                 "Tenor Sax",
                                                                 "Baritone Sax",
                                                                 "Oboe",
                                                                 "English Horn",
                                                                 "Bassoon",
                                                                 "Clarinet",
                                                                 "Piccolo",
                                                                 "Flute",
                                                                 "Recorder",
                                                                 "Pan Flute",
                                                                 "Blown Bottle",
                                                                 "Shakuhachi",
                                                                 "Whistle",
                                                                 "Ocarina",
                                                                 "Lead 1 (square)",
                                                                 "Lead 2 (sawtooth)",
                                                                 "Lead 3 (calliope)",
                                                                 "Lead 4 (chiff)",
                                                                 "Lead 5 (charang)",
                                                                 "Lead 6 (voice)",
                                                                 "Lead 7 (fifths)",
                                                                 "Lead 8 (bass + lead)",
                                                                 "Pad 1 (new age)",
                                                                 "Pad 2 (warm)",
                                                                 "Pad 3 (polysynth)",
                                                                 "Pad 4 (choir)",
                                                                 "Pad 5 (bowed)",
                                                                 "Pad 6 (metallic)",
                                                                 "Pad 7 (halo)",
                                                                 "Pad 8 (sweep)",
                                                                 "FX 1 (rain)",
                                                                 "FX 2 (soundtrack)",
                                                                 "FX 3 (crystal)",
                                                                 "FX 4 (atmosphere)",
                                                                 "FX 5 (brightness)",
                                                                 "FX 6 (goblins)",
                                                                 "FX 7 (echoes)",
                                                                 "FX 8 (sci-fi)",
                                                                 "Sitar",
                                                                 "Banjo",
                                                                 "Shamisen",
                                                                 "Koto",
                                                                 "Kalimba",
                                                                 "Bag pipe",
                                                                 "Fiddle",
                                                                 "Shanai",
                                                                 "Tinkle Bell",
                                                                 "Agogo",
                                                                 "Steel Drums",
                                                                 "Woodblock",
                                                                 "Taiko Drum",
                                                                 "Melodic Tom",
                                                                 "Synth Drum",
                                                                 "Reverse Cymbal",
                                                                 "Guitar Fret Noise",
                                                                 "Breath Noise",
                                                                 "Seashore",
                                                                 "Bird Tweet",
                                                                 "Telephone Ring",
                                                                 "Helicopter",
                                                                 "Applause",
                                                                 "Gunshot"};

std::vector<SoundfontPreset> presetsOf(fluid_sfont_t* soundfont) {
    std::vector<SoundfontPreset> presets;
    fluid_sfont_iteration_start(soundfont);
    while (fluid_preset_t* preset = fluid_sfont_iteration_next(soundfont)) {
        const char* name = fluid_preset_get_name(preset);
        presets.push_back({fluid_preset_get_banknum(preset), fluid_preset_get_num(preset),
                           name != nullptr ? name : ""});
    }
    std::sort(presets.begin(), presets.end(), [](const auto& a, const auto& b) {
        return a.bank != b.bank ? a.bank < b.bank : a.program < b.program;
    });
    return presets;
}

} // namespace

std::string_view generalMidiProgramName(int program) {
    if (program < 0 || program >= static_cast<int>(kGeneralMidiPrograms.size())) {
        return {};
    }
    return kGeneralMidiPrograms[static_cast<std::size_t>(program)];
}

std::vector<SoundfontPreset> soundfontPresets(const std::string& path) {
    FluidErrorCapture capture; // keeps the soundfont loader's complaints off the console
    FluidSettingsPtr settings(new_fluid_settings());
    if (!settings) {
        return {};
    }
    // Only the preset headers are wanted, not the samples.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    FluidSynthPtr synth(new_fluid_synth(settings.get()));
    if (!synth || path.empty()) {
        return {};
    }
    const int id = fluid_synth_sfload(synth.get(), path.c_str(), 0);
    fluid_sfont_t* soundfont =
        id == FLUID_FAILED ? nullptr : fluid_synth_get_sfont_by_id(synth.get(), id);
    return soundfont != nullptr ? presetsOf(soundfont) : std::vector<SoundfontPreset>{};
}

std::vector<SoundfontPreset> builtInSynthesizerPresets() {
    FluidSettingsPtr settings(new_fluid_settings());
    if (!settings) {
        return {};
    }
    return soundfontPresets(firstExistingFile(soundfontCandidates(settings.get())));
}

} // namespace tonewick::playback
