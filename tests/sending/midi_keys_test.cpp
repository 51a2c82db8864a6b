/*
 * Checks which MIDI messages count as key presses or releases, using a table of messages and the
 * action expected from each. Notes 0, 1 and 2 give the straight key, dit and dah, and 20 and 21
 * give dit and dah again, whatever channel the status byte carries.
 */
#include "sending/midi_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tonewick::sending::KeyAction;
using tonewick::sending::keyActionOfMidi;
using tonewick::sending::KeyInput;

struct MidiCase {
    std::vector<unsigned char> message;
    std::optional<KeyAction> action;
};

TEST(MidiKeys, NotesOnAnyChannelAreTheAdaptersKeys) {
    const std::vector<MidiCase> cases = {
        {{0x90, 0, 100}, KeyAction{KeyInput::StraightKey, true}},
        {{0x80, 0, 64}, KeyAction{KeyInput::StraightKey, false}},
        {{0x9F, 1, 1}, KeyAction{KeyInput::Dit, true}},
        {{0x95, 2, 127}, KeyAction{KeyInput::Dah, true}},
        {{0x93, 20, 90}, KeyAction{KeyInput::Dit, true}},
        {{0x83, 21, 0}, KeyAction{KeyInput::Dah, false}},
        {{0x90, 21, 0}, KeyAction{KeyInput::Dah, false}}, // velocity 0 releases
        {{0x90, 3, 100}, std::nullopt},                   // another note
        {{0x90, 60, 100}, std::nullopt},
        {{0xB0, 1, 127}, std::nullopt}, // a controller
        {{0xA0, 1, 10}, std::nullopt},  // aftertouch
        {{0x90, 1}, std::nullopt},      // cut short
    };
    for (const MidiCase& c : cases) {
        // The failure text reads the first two bytes, so a case needs at least two.
        EXPECT_EQ(keyActionOfMidi(c.message), c.action)
            << std::hex << int(c.message[0]) << " " << int(c.message[1]);
    }
}

} // namespace
