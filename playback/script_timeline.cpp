#include "playback/script_timeline.h"

#include "morse/tone_units.h"

namespace tonewick::playback {

ScriptStepper::ScriptStepper(std::string_view script, const SoundSettings& sound)
    : script_(script), noteOn_(noteOnMessage(sound)), noteOff_(noteOffMessage(sound)) {}

TickMessages ScriptStepper::step() {
    TickMessages sent;
    if (finished_) {
        return sent;
    }
    ++tick_;
    if (playPos_ >= 1) {
        const char byte = script_[playPos_ - 1];
        if (byte == morse::kToneTick && !toneOn_) {
            sent.messages[sent.count++] = noteOn_;
            toneOn_ = true;
        } else if (byte == morse::kSilentTick && toneOn_) {
            sent.messages[sent.count++] = noteOff_;
            toneOn_ = false;
        }
    }
    ++playPos_;
    if (atEndMark()) {
        if (toneOn_) {
            sent.messages[sent.count++] = noteOff_;
            toneOn_ = false;
        }
        finished_ = true;
    }
    return sent;
}

bool ScriptStepper::atEndMark() const {
    return playPos_ > script_.size() || script_[playPos_ - 1] == morse::kEndMark;
}

std::int64_t scriptTickCount(std::string_view script) {
    return static_cast<std::int64_t>(morse::scriptTicks(script));
}

std::vector<TimedMessage> scriptTimeline(std::string_view script, const SoundSettings& sound) {
    std::vector<TimedMessage> timeline;
    for (const std::uint32_t message : instrumentMessages(sound)) {
        timeline.push_back({0, message});
    }
    ScriptStepper stepper(script, sound);
    while (!stepper.finished()) {
        const TickMessages sent = stepper.step();
        for (std::size_t i = 0; i < sent.count; ++i) {
            timeline.push_back({stepper.tick(), sent.messages[i]});
        }
    }
    return timeline;
}

} // namespace tonewick::playback
