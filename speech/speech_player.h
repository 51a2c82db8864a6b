#pragma once

#include "speech/speech_synth.h"

#include <functional>
#include <memory>
#include <string>

namespace tonewick::speech {

/// @brief How a clip handed to a speech output ended.
enum class PlayOutcome {
    Heard,   ///< played to its end
    Stopped, ///< stopped, or replaced by another clip
    Failed,  ///< the sound server could not be reached or refused the stream: problem says why
};

/// @brief Where spoken answers are heard. A MIDI port cannot carry speech, so whatever output
/// the Morse goes to, speech has an output of its own. Every call returns at once: the clip
/// plays on the output's own thread, which reports its end through @c done (called on that
/// thread, never after the output is gone).
class SpeechOutput {
public:
    using Done = std::function<void(PlayOutcome outcome, const std::string& problem)>;

    virtual ~SpeechOutput() = default;
    /// @brief Plays @p clip from its start, in place of any clip playing (which ends Stopped).
    virtual void play(Clip clip, Done done) = 0;
    /// @brief Ends the clip playing at once, the sound server's queue dropped.
    virtual void stop() = 0;
};

/// @brief The speech output of the sound server (PulseAudio, or PipeWire's PulseAudio
/// service): a stream of its own, opened for each clip and closed after it, on a thread of its
/// own made when the first clip comes. The stream keeps a tenth of a second queued, so Stop
/// is heard within that. Without libpulse at build, every clip fails with a reason.
std::unique_ptr<SpeechOutput> makeSpeechPlayer();

} // namespace tonewick::speech
