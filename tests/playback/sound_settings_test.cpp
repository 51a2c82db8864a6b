/*
 * Checks the MIDI messages built from sound settings, with no player or output involved: the
 * default sound gives the fixed messages and no bank message, while another bank puts its own
 * message before the program.
 */
#include "playback/midi_output.h"
#include "playback/sound_settings.h"

#include <gtest/gtest.h>

namespace tonewick::playback {
namespace {

TEST(SoundSettings, DefaultsSendThePlayersThreeMessagesByteForByte) {
    const SoundSettings defaults;
    EXPECT_EQ(instrumentMessages(defaults), std::vector<std::uint32_t>{midi::kInstrument});
    EXPECT_EQ(noteOnMessage(defaults), midi::kNoteOn);
    EXPECT_EQ(noteOffMessage(defaults), midi::kNoteOff);
}

TEST(SoundSettings, ABankOtherThanZeroIsSelectedBeforeTheProgram) {
    const SoundSettings sine{.note = 69,
                             .velocity = 100,
                             .program = 80,
                             .bank = 8,
                             .clickFreeTone = false,
                             .tone = {},
                             .band = {}};
    // 0x50 is program 80 after the Program Change status C0. The bank has to come first, since it
    // takes effect only with the program that follows it.
    EXPECT_EQ(instrumentMessages(sine), (std::vector<std::uint32_t>{0x000800B0, 0x000050C0}));
    EXPECT_EQ(noteOnMessage(sine), 0x00644590U);
    EXPECT_EQ(noteOffMessage(sine), 0x00004590U);
}

} // namespace
} // namespace tonewick::playback
