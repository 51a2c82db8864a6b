#include "copy/capital.h"

namespace tonewick::copy {

char toCapital(char character) {
    const auto byte = static_cast<unsigned char>(character);
    const bool small =
        (byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7);
    return small ? static_cast<char>(byte - 0x20) : character;
}

} // namespace tonewick::copy
