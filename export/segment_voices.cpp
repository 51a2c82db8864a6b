#include "export/segment_voices.h"

#include "morse/morse_encoder.h"
#include "morse/tone_units.h"

#include <algorithm>
#include <cmath>

namespace tonewick::exporter {

ScriptVoice::ScriptVoice(const ScriptSegment& segment, const playback::SoundSettings& sound,
                         std::int64_t offset)
    : script_(segment.script), stepper_(*script_, sound), tickMs_(segment.tickMs),
      origin_(segment.startSample + offset), next_(origin_ + tickSample(1, tickMs_)) {}

playback::TickMessages ScriptVoice::step() {
    const playback::TickMessages sent = stepper_.step();
    next_ = stepper_.finished() ? kNever : origin_ + tickSample(stepper_.tick() + 1, tickMs_);
    return sent;
}

std::string stationScript(const StationSegment& segment) {
    return morse::encodeTextToScript(segment.text,
                                     band::stationSpacing(segment.wpm, segment.effectiveWpm));
}

std::int64_t stationFrameCount(const StationSegment& segment) {
    const std::string script = stationScript(segment);
    const auto ticks =
        static_cast<std::int64_t>(std::min(script.find(morse::kEndMark), script.size()));
    return tickSample(ticks, stationTickMs(segment.wpm)) + tickSample(1, kAudioTailMs);
}

void ClipVoice::mix(float* left, float* right, std::int64_t from, int frames) const {
    const std::int64_t first = std::max(from, offset_);
    const std::int64_t last =
        std::min(from + frames, offset_ + static_cast<std::int64_t>(samples_->size()));
    for (std::int64_t sample = first; sample < last; ++sample) {
        const float value = (*samples_)[static_cast<std::size_t>(sample - offset_)];
        left[sample - from] += value;
        right[sample - from] += value;
    }
}

} // namespace tonewick::exporter
