#pragma once

#include "sending/keyer.h"

#include <array>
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

/// @brief The notes a key adapter sends: one key keying the tone itself, and the paddles
/// (each on either of two notes, as adapters differ).
inline constexpr unsigned char kStraightKeyNote = 0;
inline constexpr std::array<unsigned char, 2> kDitNotes{1, 20};
inline constexpr std::array<unsigned char, 2> kDahNotes{2, 21};

/// @brief What a MIDI message from a key adapter means, on any channel: note 0 a key keying
/// itself, notes 1 and 2 (and 20 and 21) the dit and dah paddles; Note On presses, Note Off
/// and Note On at velocity 0 release. Anything else means nothing.
std::optional<KeyAction> keyActionOfMidi(std::span<const unsigned char> message);

} // namespace tonewick::sending
