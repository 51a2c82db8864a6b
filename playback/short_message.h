#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tonewick::playback {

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
