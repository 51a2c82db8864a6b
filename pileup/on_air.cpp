#include "pileup/on_air.h"

#include "morse/morse_encoder.h"
#include "morse/spacing.h"
#include "morse/tone_units.h"

#include <algorithm>

namespace tonewick::pileup {

namespace {

// The index after the script's last tone tick.
std::size_t afterLastTone(const std::string& script) {
    const auto last = script.find_last_of(morse::kToneTick);
    return last == std::string::npos ? 0 : last + 1;
}

// The key's edges of the ticks of @p script from @p from on: a mark from each tone tick after
// a silent one to the next silent one.
void appendEdges(const std::string& script, std::size_t from, Time start, Time tick,
                 sending::KeyEdges& edges) {
    for (std::size_t i = from; i < script.size(); ++i) {
        const bool tone = script[i] == morse::kToneTick;
        const bool wasTone = !edges.empty() && edges.back().down;
        if (tone != wasTone) {
            edges.push_back({tone, start + static_cast<int>(i) * tick});
        }
    }
}

} // namespace

KeyedMessage keyedMessage(std::string_view text, const SendingSpeed& speed, Time start) {
    const int tickMs = morse::tickForWpm(speed.characterWpm);
    const Time tick = std::chrono::milliseconds(tickMs);
    morse::MorseEncoder encoder;
    encoder.setSpacing(morse::farnsworthSpacing(tickMs, speed.effectiveWpm));
    KeyedMessage message;
    for (const char character : text) {
        const std::size_t before = encoder.toneScript().size();
        encoder.appendText(std::string_view(&character, 1));
        const std::string& script = encoder.toneScript();
        const bool tone = character != ' ' && afterLastTone(script) > before;
        const std::size_t endTick = tone ? afterLastTone(script) : script.size();
        message.characters.push_back({character, start + static_cast<int>(before) * tick,
                                      start + static_cast<int>(endTick) * tick});
        appendEdges(script, before, start, tick, message.edges);
    }
    if (!message.edges.empty() && message.edges.back().down) {
        message.edges.push_back({false, message.characters.back().end});
    }
    return message;
}

std::vector<OnAirCharacter> keyedCharacters(std::string_view text, const SendingSpeed& speed,
                                            Time start) {
    return keyedMessage(text, speed, start).characters;
}

Time sendingLength(std::string_view text, const SendingSpeed& speed) {
    const std::vector<OnAirCharacter> characters = keyedCharacters(text, speed, Time{});
    const auto last =
        std::ranges::find_if(characters.rbegin(), characters.rend(),
                             [](const OnAirCharacter& c) { return c.character != ' '; });
    return last == characters.rend() ? Time{} : last->end;
}

void OverAssembler::closeSooner(Closes closes, Time silence) {
    closes_ = std::move(closes);
    closingSilence_ = silence;
}

Time OverAssembler::silence() const {
    return closes_ && closes_(current_.text) ? closingSilence_ : silence_;
}

void OverAssembler::hear(const OnAirCharacter& character) {
    if (!current_.text.empty() && character.start >= lastElement_ + silence()) {
        finish(lastElement_ + silence());
    }
    if (current_.text.empty()) {
        if (character.character == ' ') {
            return;
        }
        current_.start = character.start;
    }
    current_.text.push_back(character.character);
    if (character.character != ' ') {
        lastElement_ = std::max(lastElement_, character.end);
    }
}

void OverAssembler::finish(Time at) {
    while (!current_.text.empty() && current_.text.back() == ' ') {
        current_.text.pop_back();
    }
    current_.end = at;
    finished_.push_back(std::move(current_));
    current_ = {};
}

void OverAssembler::keyDown(Time at) {
    if (!current_.text.empty() && at < lastElement_ + silence()) {
        lastElement_ = std::max(lastElement_, at);
    }
}

void OverAssembler::end(Time at) {
    if (!current_.text.empty()) {
        finish(std::max(at, lastElement_));
    }
}

std::optional<Time> OverAssembler::endsAt() const {
    if (!finished_.empty()) {
        return finished_.front().end;
    }
    if (current_.text.empty()) {
        return std::nullopt;
    }
    return lastElement_ + silence();
}

std::optional<Over> OverAssembler::take(Time now) {
    if (finished_.empty() && !current_.text.empty() && now >= lastElement_ + silence()) {
        finish(lastElement_ + silence());
    }
    if (finished_.empty() || now < finished_.front().end) {
        return std::nullopt;
    }
    Over over = std::move(finished_.front());
    finished_.pop_front();
    return over;
}

} // namespace tonewick::pileup
