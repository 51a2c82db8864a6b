#include "sending/keyer.h"

#include <algorithm>
#include <utility>

namespace tonewick::sending {

namespace {

constexpr std::size_t index(KeyInput input) {
    return static_cast<std::size_t>(input);
}

} // namespace

Keyer::Keyer(KeyerMode mode, double wpm) : mode_(mode), unit_(unitAt(wpm)) {}

KeyInput Keyer::paddleOf(KeyInput input) const {
    if (!reversed_ || input == KeyInput::StraightKey) {
        return input;
    }
    return input == KeyInput::Dit ? KeyInput::Dah : KeyInput::Dit;
}

bool Keyer::held(Element element) const {
    return pressedAt_[element == Element::Dit ? index(KeyInput::Dit) : index(KeyInput::Dah)]
        .has_value();
}

bool& Keyer::memory(Element element) {
    return memory_[element == Element::Dit ? 0 : 1];
}

void Keyer::press(KeyInput input, Time time) {
    advance(time);
    if (mode_ != KeyerMode::StraightKey) {
        input = paddleOf(input);
    } else if (input == KeyInput::Dah) {
        return; // a straight key has one contact: the dit side and the key itself
    }
    auto& pressed = pressedAt_[index(input)];
    if (pressed) {
        return; // a repeat of a key already down
    }
    pressed = time;
    if (input == KeyInput::StraightKey || mode_ == KeyerMode::StraightKey) {
        updateTone(time);
    } else {
        pressPaddle(input == KeyInput::Dit ? Element::Dit : Element::Dah, time);
    }
}

void Keyer::release(KeyInput input, Time time) {
    advance(time);
    releaseInput(mode_ != KeyerMode::StraightKey ? paddleOf(input) : input, time);
}

void Keyer::releaseInput(KeyInput input, Time time) {
    auto& pressed = pressedAt_[index(input)];
    if (!pressed) {
        return;
    }
    pressed.reset();
    if (input == KeyInput::StraightKey || mode_ == KeyerMode::StraightKey) {
        updateTone(time);
    } else {
        releasePaddle(input == KeyInput::Dit ? Element::Dit : Element::Dah);
    }
}

void Keyer::pressPaddle(Element element, Time time) {
    lastClosed_ = element;
    if (!running_) {
        startElement(element, time);
        return;
    }
    memory(element) = true;
    const Element other = element == Element::Dit ? Element::Dah : Element::Dit;
    squeezedInElement_ = squeezedInElement_ || held(other);
}

// Mode A's stop: a squeeze let go during an element forgets what the squeeze queued. A
// paddle tapped alone after the other opened keeps its memory in both modes.
void Keyer::releasePaddle(Element element) {
    const Element other = element == Element::Dit ? Element::Dah : Element::Dit;
    if (running_ && mode_ == KeyerMode::IambicA && !held(other) && squeezedInElement_) {
        memory_ = {};
    }
}

void Keyer::startElement(Element element, Time time) {
    const Time mark = element == Element::Dit ? unit_ : 3 * unit_;
    running_ = Running{element, time + mark, time + mark + unit_, true};
    memory(element) = false;
    const Element other = element == Element::Dit ? Element::Dah : Element::Dit;
    squeezedInElement_ = held(Element::Dit) && held(Element::Dah);
    if (mode_ == KeyerMode::IambicB && held(other)) {
        memory(other) = true;
    }
    updateTone(time);
}

std::optional<Keyer::Element> Keyer::nextElement(Element last) {
    const Element other = last == Element::Dit ? Element::Dah : Element::Dit;
    if (mode_ == KeyerMode::Ultimatic && held(last) && held(other)) {
        return lastClosed_;
    }
    for (const Element element : {other, last}) {
        if (memory(element) || held(element)) {
            return element;
        }
    }
    return std::nullopt;
}

std::optional<Time> Keyer::holdDeadline() const {
    std::optional<Time> first;
    for (const auto& pressed : pressedAt_) {
        if (pressed && (!first || *pressed + kLongestHold < *first)) {
            first = *pressed + kLongestHold;
        }
    }
    return first;
}

std::optional<Time> Keyer::nextDeadline() const {
    std::optional<Time> next = holdDeadline();
    if (running_) {
        const Time due = running_->markOn ? running_->markEnd : running_->end;
        next = next ? std::min(*next, due) : due;
    }
    return next;
}

void Keyer::advance(Time time) {
    for (;;) {
        const std::optional<Time> due = nextDeadline();
        if (!due || *due > time) {
            return;
        }
        if (const auto hold = holdDeadline(); hold && *hold == *due) {
            releaseLongHolds(*due);
        } else if (running_->markOn) {
            running_->markOn = false; // the mark is over; the space runs on
            updateTone(*due);
        } else {
            const Element last = running_->element;
            running_.reset();
            if (const auto next = nextElement(last)) {
                startElement(*next, *due);
            }
        }
    }
}

void Keyer::releaseLongHolds(Time time) {
    for (std::size_t i = 0; i < pressedAt_.size(); ++i) {
        if (pressedAt_[i] && *pressedAt_[i] + kLongestHold <= time) {
            releaseInput(static_cast<KeyInput>(i), time);
        }
    }
}

void Keyer::releaseAll(Time time) {
    advance(time);
    pressedAt_ = {};
    memory_ = {};
    running_.reset();
    squeezedInElement_ = false;
    updateTone(time);
}

void Keyer::updateTone(Time time) {
    const bool markOn = running_ && running_->markOn;
    const bool keyed = pressedAt_[index(KeyInput::StraightKey)].has_value() ||
                       (mode_ == KeyerMode::StraightKey && pressedAt_[index(KeyInput::Dit)]);
    const bool down = markOn || keyed;
    if (down != keyDown_) {
        keyDown_ = down;
        edges_.push_back(KeyEdge{down, time});
    }
}

KeyEdges Keyer::takeEdges() {
    return std::exchange(edges_, {});
}

} // namespace tonewick::sending
