#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace tonewick::playback {

/// @brief Messages of our own that travel with the MIDI messages to the built-in
/// synthesizer, on their samples: a run of a script begins or ends; the operator's key goes
/// down or up (break-in). They use the top byte, which no packed short message does.
inline constexpr std::uint32_t kRunStartsMarker = 0x01000000U;
inline constexpr std::uint32_t kRunEndsMarker = 0x02000000U;
inline constexpr std::uint32_t kOperatorKeyDownMarker = 0x03000000U;
inline constexpr std::uint32_t kOperatorKeyUpMarker = 0x04000000U;

/// @brief One of our own markers, not a MIDI message.
inline bool isMarker(std::uint32_t message) {
    return (message & 0xFF000000U) != 0U;
}

/// @brief A Note On or a Note Off (a marker is neither).
inline bool isNoteMessage(std::uint32_t message) {
    const std::uint32_t kind = message & 0xF0U;
    return !isMarker(message) && (kind == 0x90U || kind == 0x80U);
}

/// @brief A Note On with a velocity (a Note On of velocity 0 ends the note).
inline bool isNoteOn(std::uint32_t message) {
    return isNoteMessage(message) && (message & 0xF0U) == 0x90U && ((message >> 16U) & 0x7FU) != 0U;
}

/// @brief Where @p pitchHz falls among MIDI's notes, in semitones (69 is A at 440 Hz).
inline double noteNumberOf(double pitchHz) {
    return 69.0 + 12.0 * std::log2(pitchHz / 440.0);
}

/// @brief The bytes of a packed short message as they go on the wire.
struct ShortMessageBytes {
    std::array<unsigned char, 3> bytes{};
    std::size_t size = 0;
};

/// @brief Unpacks a packed short message: status byte, then one data byte for a program
/// change or channel pressure (status 0xC0-0xDF), two for every other channel message.
inline ShortMessageBytes unpackShortMessage(std::uint32_t packed) {
    ShortMessageBytes message;
    message.bytes = {static_cast<unsigned char>(packed & 0xFFU),
                     static_cast<unsigned char>((packed >> 8U) & 0xFFU),
                     static_cast<unsigned char>((packed >> 16U) & 0xFFU)};
    const unsigned status = packed & 0xFFU;
    message.size = (status >= 0xC0U && status <= 0xDFU) ? 2 : 3;
    return message;
}

} // namespace tonewick::playback
