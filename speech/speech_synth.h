#pragma once

#include <string>
#include <string_view>
#include <vector>

/// @brief Speech through espeak-ng, rendered to samples: no audio device, nothing played.
namespace tonewick::speech {

/// @brief An installed voice.
struct VoiceInfo {
    std::string name;       ///< as the voice calls itself ("English (Great Britain)")
    std::string identifier; ///< what selects it ("gmw/en")
    std::string language;   ///< its first language ("en-gb")
};

/// @brief How the voice speaks. Rate in words per minute as espeak-ng counts them, volume in
/// its per cent (100 normal).
struct SpeechSettings {
    std::string voice = "en";
    int rateWpm = 175;
    int volume = 100;

    bool operator==(const SpeechSettings&) const = default;
};

/// @brief Mono samples from -1 to 1 at a sample rate.
struct Clip {
    double sampleRate = 0.0;
    std::vector<float> samples;

    double seconds() const {
        return sampleRate > 0.0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

/// @brief What kept speech from being made; the windows and the command line phrase it.
enum class SpeechProblem {
    None,
    Unavailable, ///< espeak-ng could not start (its data is missing): detail says why
    NoVoice,     ///< the voice asked for is not installed: detail is its name
    Failed,      ///< the voice failed on the text: detail is espeak-ng's reason
    NothingToSay ///< the text was empty
};

struct SpeechResult {
    Clip clip;
    SpeechProblem problem = SpeechProblem::None;
    std::string detail;

    bool ok() const { return problem == SpeechProblem::None; }
};

/// @brief The one espeak-ng of the process. espeak-ng keeps a single state for the whole
/// process and cannot be started twice, so every call is made under one lock, from whichever
/// thread (exports run on workers). Its output depends on what it said before in the same
/// process (its voice keeps a phase from one utterance to the next): the same texts in the
/// same order from a fresh start give the same samples.
class SpeechSynth {
public:
    /// @brief The voices installed, sorted by language; empty when speech cannot start.
    static std::vector<VoiceInfo> voices();
    /// @brief Why speech cannot start; empty when it can.
    static std::string unavailableReason();
    /// @brief @p text (UTF-8) spoken with @p settings, at espeak-ng's own sample rate.
    static SpeechResult speak(std::string_view text, const SpeechSettings& settings);
    /// @brief Whether @p voice (a name, an identifier, a language) selects an installed voice.
    static bool hasVoice(std::string_view voice);
};

} // namespace tonewick::speech
