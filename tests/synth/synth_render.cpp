/*
 * Gathers the synthesizer's rendered left channel into one growing recording, whose length serves
 * as the clock for all positions in milliseconds.
 */
#include "synth_render.h"

#include <cmath>

namespace tonewick::testing {

namespace {

playback::SynthSettings offline() {
    playback::SynthSettings settings;
    settings.withAudio = false;
    settings.sampleRate = SynthRecording::kSampleRate;
    return settings;
}

} // namespace

SynthRecording::SynthRecording() : synth_(offline()) {}

void SynthRecording::renderMs(double ms) {
    const std::size_t frames = at(ms);
    std::vector<float> left(frames);
    std::vector<float> right(frames);
    // After a failed render nothing is appended, so the recorded time stands still.
    if (synth_.render(left, right)) {
        left_.insert(left_.end(), left.begin(), left.end());
    }
}

void SynthRecording::renderUntilMs(double ms) {
    const std::size_t target = at(ms);
    if (target > left_.size()) {
        renderMs(static_cast<double>(target - left_.size()) * 1000.0 / kSampleRate);
    }
}

std::size_t SynthRecording::at(double ms) {
    return static_cast<std::size_t>(std::lround(ms * kSampleRate / 1000.0));
}

std::span<const float> SynthRecording::between(double fromMs, double toMs) const {
    // Times past the end are clamped, giving a shorter or empty span. fromMs must not exceed toMs,
    // or the unsigned length would wrap around.
    const std::size_t from = std::min(at(fromMs), left_.size());
    const std::size_t to = std::min(at(toMs), left_.size());
    return std::span<const float>(left_).subspan(from, to - from);
}

} // namespace tonewick::testing
