#include "sending/midi_keys.h"

namespace tonewick::sending {

namespace {

bool among(const std::array<unsigned char, 2>& notes, unsigned char note) {
    return note == notes[0] || note == notes[1];
}

std::optional<KeyInput> inputOfNote(unsigned char note) {
    if (note == kStraightKeyNote) {
        return KeyInput::StraightKey;
    }
    if (among(kDitNotes, note)) {
        return KeyInput::Dit;
    }
    if (among(kDahNotes, note)) {
        return KeyInput::Dah;
    }
    return std::nullopt;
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
