#include "pileup/learner_air.h"

#include <algorithm>
#include <utility>

namespace tonewick::pileup {

namespace {

// The key's ear hears the program's edges on their times, give or take the clock's rounding.
constexpr Time kSpanSlack = std::chrono::milliseconds(2);
// Spans of messages this long gone by can no longer be heard back.
constexpr Time kSpanMemory = std::chrono::seconds(10);

} // namespace

void LearnerAir::keyMessage(const std::vector<OnAirCharacter>& characters) {
    const auto last =
        std::ranges::find_if(characters.rbegin(), characters.rend(),
                             [](const OnAirCharacter& c) { return c.character != ' '; });
    if (last == characters.rend()) {
        return;
    }
    const Time from = characters.front().start;
    spans_.push_back({from, last->end});
    if (waiting_.empty()) {
        // The key goes down for the message: what the callers had not begun yet waits.
        pileUp_.keyDown(from);
    } else {
        waiting_.back().endsOver = false;
    }
    for (auto c = characters.begin(); c != last.base(); ++c) {
        waiting_.push_back({*c, c + 1 == last.base()});
    }
}

void LearnerAir::cut(Time at) {
    if (waiting_.empty()) {
        return;
    }
    while (!waiting_.empty() && waiting_.front().character.end <= at) {
        tell(waiting_.front().character);
        waiting_.pop_front();
    }
    waiting_.clear();
    for (Span& span : spans_) {
        span.to = std::min(span.to, at);
    }
    pileUp_.endOver(at);
}

bool LearnerAir::programs(Time at) const {
    return std::ranges::any_of(spans_, [at](const Span& span) {
        return at + kSpanSlack >= span.from && at <= span.to + kSpanSlack;
    });
}

void LearnerAir::keyDown(Time at) {
    if (programs(at)) {
        return;
    }
    keyedSince_.push_back(at);
    pileUp_.keyDown(at);
}

void LearnerAir::decoded(const OnAirCharacter& character) {
    if (programs(character.start)) {
        return;
    }
    while (!keyedSince_.empty() && keyedSince_.front() <= character.end) {
        keyedSince_.pop_front();
    }
    tell(character);
}

void LearnerAir::tell(const OnAirCharacter& character) {
    pileUp_.hear(character);
    told_.push_back(character);
}

void LearnerAir::forgetSpans(Time before) {
    std::erase_if(spans_, [before](const Span& span) { return span.to + kSpanMemory < before; });
}

std::optional<Time> LearnerAir::horizon() const {
    std::optional<Time> until;
    if (!waiting_.empty()) {
        until = waiting_.front().character.start;
    }
    if (!keyedSince_.empty()) {
        until = until ? std::min(*until, keyedSince_.front()) : keyedSince_.front();
    }
    return until;
}

std::vector<Transmission> LearnerAir::advance(Time now, Time lead) {
    while (!waiting_.empty() && waiting_.front().character.end <= now) {
        const Waiting next = waiting_.front();
        waiting_.pop_front();
        tell(next.character);
        if (next.endsOver) {
            pileUp_.endOver(next.character.end);
        }
    }
    forgetSpans(now);
    const std::optional<Time> told = horizon();
    return pileUp_.advance(told ? std::min(now + lead, *told) : now + lead);
}

// Past what has not been told the callers wait: a character read or a message's next
// character ending wakes them again.
std::optional<Time> LearnerAir::nextWake(Time lead) const {
    std::optional<Time> next;
    const std::optional<Time> told = horizon();
    if (const auto event = pileUp_.nextEvent(); event && (!told || *event <= *told)) {
        next = *event - lead;
    }
    if (!waiting_.empty()) {
        const Time end = waiting_.front().character.end;
        next = next ? std::min(*next, end) : end;
    }
    return next;
}

std::vector<OnAirCharacter> LearnerAir::takeTold() {
    return std::exchange(told_, {});
}

} // namespace tonewick::pileup
