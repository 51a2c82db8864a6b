#pragma once

#include <string>
#include <vector>

namespace tonewick::playback {

/// @brief What went wrong with an output, as a code and its values, so that the program can
/// say it in the learner's language; errorText() says the same in English.
struct OutputFailure {
    enum class Kind {
        None,                  ///< nothing known beyond errorText()
        SynthNotStarted,       ///< FluidSynth could not be set up; detail: its own words
        NoSoundfont,           ///< tried: the soundfont files looked for
        SoundfontNotLoaded,    ///< soundfont: the file; detail: FluidSynth's words
        NothingToSoundThrough, ///< tried: the audio drivers, none of which started
        SynthNotOpen,
        MessageNotTaken,    ///< a message the synthesizer does not play
        MessageRefused,     ///< FluidSynth refused a message
        StoppedTakingNotes, ///< the audio thread's queue stays full
        SoundServerGone,
    };
    Kind kind = Kind::None;
    std::vector<std::string> tried;
    std::string soundfont;
    std::string detail;
};

} // namespace tonewick::playback
