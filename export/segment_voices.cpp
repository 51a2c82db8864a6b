#include "export/segment_voices.h"

#include "band/rayleigh_fading.h"
#include "band/sound_engine.h"
#include "export/export_settings.h"
#include "morse/spacing.h"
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

double stationTickMs(double wpm) {
    return morse::characterWpm(1.0) / wpm;
}

std::string stationScript(const StationSegment& segment) {
    return morse::encodeTextToScript(
        segment.text, morse::farnsworthSpacing(stationTickMs(segment.wpm), segment.effectiveWpm));
}

std::int64_t stationFrameCount(const StationSegment& segment) {
    const std::string script = stationScript(segment);
    const auto ticks =
        static_cast<std::int64_t>(std::min(script.find(morse::kEndMark), script.size()));
    return tickSample(ticks, stationTickMs(segment.wpm)) + tickSample(1, kAudioTailMs);
}

int StationVoice::latencyFrames(const StationSegment& segment) {
    const band::KeyedSine sine(kExportSampleRate, segment.pitchHz, segment.riseMs, 1.0);
    return static_cast<int>(std::lround(sine.latencyFrames()));
}

StationVoice::StationVoice(const StationSegment& segment, double amplitude, std::int64_t offset,
                           std::uint64_t seed)
    : script_(stationScript(segment)), tickMs_(stationTickMs(segment.wpm)),
      origin_(segment.startSample + offset - latencyFrames(segment)),
      sine_(kExportSampleRate, segment.pitchHz, segment.riseMs,
            amplitude * std::pow(10.0, segment.levelDb / 20.0)),
      nextChange_(origin_), end_(segment.startSample + offset + stationFrameCount(segment)) {
    if (segment.fading != band::Fading::Off) {
        fading_.emplace(kExportSampleRate, band::RayleighFading::fadeHz(segment.fading), seed);
    }
}

// Every byte of the script keys the sine on the sample its tick begins on; the end mark
// (or the script's end) lets it go.
void StationVoice::keyAt(std::int64_t sample) {
    while (nextChange_ <= sample) {
        const char byte = position_ < script_.size() ? script_[position_] : morse::kEndMark;
        byte == morse::kToneTick ? sine_.keyDown() : sine_.keyUp();
        if (byte == morse::kEndMark) {
            nextChange_ = kNever;
            return;
        }
        ++position_;
        nextChange_ = origin_ + tickSample(static_cast<std::int64_t>(position_), tickMs_);
    }
}

void StationVoice::mix(float* left, float* right, std::int64_t from, int frames) {
    const std::int64_t first = std::max(from, origin_);
    const std::int64_t last = std::min(from + frames, end_);
    for (std::int64_t sample = first; sample < last; ++sample) {
        keyAt(sample);
        const float gain = fading_ ? fading_->next() : 1.0F;
        const float value = sine_.next() * gain;
        const auto i = static_cast<std::size_t>(sample - from);
        left[i] += value;
        right[i] += value;
    }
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
