/*
 * Turns sound settings into packed short messages for channel 1, with the status in the lowest
 * byte and the data bytes above it. Callers send the instrument messages before the note.
 */
#include "playback/sound_settings.h"

namespace tonewick::playback {

namespace {

constexpr std::uint32_t kControlChange = 0xB0;
constexpr std::uint32_t kProgramChange = 0xC0;
constexpr std::uint32_t kNoteOnStatus = 0x90;
constexpr std::uint32_t kBankSelect = 0x00;

// Seven bits are kept of each data byte, so none can spill into its neighbour. Note 60 at velocity
// 64 gives 0x403C90.
std::uint32_t pack(std::uint32_t status, int data1, int data2 = 0) {
    return status | (static_cast<std::uint32_t>(data1 & 0x7F) << 8) |
           (static_cast<std::uint32_t>(data2 & 0x7F) << 16);
}

} // namespace

std::vector<std::uint32_t> instrumentMessages(const SoundSettings& sound) {
    return instrumentMessages(sound, 0);
}

std::vector<std::uint32_t> instrumentMessages(const SoundSettings& sound, int bankInUse) {
    std::vector<std::uint32_t> messages;
    // Bank Select goes first because it takes effect at the next program change.
    if (sound.bank != 0 || bankInUse != 0) {
        messages.push_back(pack(kControlChange, kBankSelect, sound.bank));
    }
    messages.push_back(pack(kProgramChange, sound.program));
    return messages;
}

std::uint32_t noteOnMessage(const SoundSettings& sound) {
    return pack(kNoteOnStatus, sound.note, sound.velocity);
}

std::uint32_t noteOffMessage(const SoundSettings& sound) {
    return pack(kNoteOnStatus, sound.note, 0);
}

} // namespace tonewick::playback
