#pragma once

#include "sending/keyer.h"

#include <cstddef>
#include <optional>
#include <span>

namespace tonewick::sending {

/// @brief An input closing or opening.
struct KeyAction {
    KeyInput input = KeyInput::StraightKey;
    bool pressed = false;

    bool operator==(const KeyAction&) const = default;
};

/// @brief What a MIDI message from a key adapter means, on any channel: note 0 a key keying
/// itself, notes 1 and 2 (and 20 and 21) the dit and dah paddles; Note On presses, Note Off
/// and Note On at velocity 0 release. Anything else means nothing.
std::optional<KeyAction> keyActionOfMidi(std::span<const unsigned char> message);

} // namespace tonewick::sending
