#include "copy/capital.h"

#include <algorithm>

namespace tonewick::copy {

namespace {

// Windows-1252 keeps its accented letters in two rows 0x20 apart, as ASCII does; the
// multiplication and division signs sit where a letter would.
constexpr unsigned char kCaseDistance = 0x20;

bool isSmall(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7);
}

bool isCapital(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7);
}

} // namespace

char toCapital(char character) {
    const auto byte = static_cast<unsigned char>(character);
    return isSmall(byte) ? static_cast<char>(byte - kCaseDistance) : character;
}

char toSmall(char character) {
    const auto byte = static_cast<unsigned char>(character);
    return isCapital(byte) ? static_cast<char>(byte + kCaseDistance) : character;
}

std::string capitals(std::string_view text) {
    std::string folded(text.size(), '\0');
    std::transform(text.begin(), text.end(), folded.begin(), toCapital);
    return folded;
}

} // namespace tonewick::copy
