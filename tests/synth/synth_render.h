#pragma once

#include "playback/synth_output.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace tonewick::testing {

/// @brief A built-in synthesizer with no audio driver, and everything it has rendered so
/// far (left channel; the square lead's two channels differ only in phase).
class SynthRecording {
public:
    static constexpr double kSampleRate = 48000.0;

    SynthRecording();

    playback::SynthOutput& synth() { return synth_; }
    /// @brief Renders @p ms more milliseconds.
    void renderMs(double ms);
    /// @brief Renders until @p ms milliseconds from the start have been rendered.
    void renderUntilMs(double ms);
    /// @brief The sample index that @p ms milliseconds from the start falls on.
    static std::size_t at(double ms);
    std::span<const float> samples() const { return left_; }
    /// @brief Samples [fromMs, toMs) of what was rendered.
    std::span<const float> between(double fromMs, double toMs) const;

private:
    playback::SynthOutput synth_;
    std::vector<float> left_;
};

/// Settings that try only @p driver for audio.
inline playback::SynthSettings withAudioDriver(const std::string& driver) {
    playback::SynthSettings settings;
    settings.audioDrivers = {driver};
    return settings;
}

} // namespace tonewick::testing
