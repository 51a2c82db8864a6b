#include "sending/midi_keys.h"

namespace tonewick::sending {

namespace {

std::optional<KeyInput> inputOfNote(unsigned char note) {
    switch (note) {
    case 0:
        return KeyInput::StraightKey;
    case 1:
    case 20:
        return KeyInput::Dit;
    case 2:
    case 21:
        return KeyInput::Dah;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<KeyAction> keyActionOfMidi(std::span<const unsigned char> message) {
    if (message.size() < 3) {
        return std::nullopt;
    }
    const unsigned char kind = message[0] & 0xF0;
    if (kind != 0x80 && kind != 0x90) {
        return std::nullopt;
    }
    const std::optional<KeyInput> input = inputOfNote(message[1]);
    if (!input) {
        return std::nullopt;
    }
    return KeyAction{*input, kind == 0x90 && message[2] != 0};
}

} // namespace tonewick::sending
