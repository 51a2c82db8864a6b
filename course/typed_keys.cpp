#include "course/typed_keys.h"

namespace tonewick::drills {

bool playsWhenTyped(unsigned char character) {
    const bool digit = character >= '0' && character <= '9';
    const bool capital = character >= 'A' && character <= 'Z';
    const bool small = character >= 'a' && character <= 'z';
    switch (character) {
    case ',':
    case '.':
    case '/':
    case ':':
    case ';':
    case '?':
        return true;
    default:
        return digit || capital || small;
    }
}

} // namespace tonewick::drills
