#include "loading/text_decoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace tonewick::loading {

namespace {

// The characters of bytes 0x80 to 0x9F; five bytes there are undefined.
constexpr std::array<std::pair<char32_t, unsigned char>, 27> kHighCharacters{{
    {U'\u20AC', 0x80}, {U'\u201A', 0x82}, {U'\u0192', 0x83}, {U'\u201E', 0x84}, {U'\u2026', 0x85},
    {U'\u2020', 0x86}, {U'\u2021', 0x87}, {U'\u02C6', 0x88}, {U'\u2030', 0x89}, {U'\u0160', 0x8A},
    {U'\u2039', 0x8B}, {U'\u0152', 0x8C}, {U'\u017D', 0x8E}, {U'\u2018', 0x91}, {U'\u2019', 0x92},
    {U'\u201C', 0x93}, {U'\u201D', 0x94}, {U'\u2022', 0x95}, {U'\u2013', 0x96}, {U'\u2014', 0x97},
    {U'\u02DC', 0x98}, {U'\u2122', 0x99}, {U'\u0161', 0x9A}, {U'\u203A', 0x9B}, {U'\u0153', 0x9C},
    {U'\u017E', 0x9E}, {U'\u0178', 0x9F},
}};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

unsigned char byteAt(std::string_view text, std::size_t index) {
    return static_cast<unsigned char>(text[index]);
}

// Where the first byte at or after @p from with its high bit set is; text.size() if none.
// Eight bytes at a time, since most files are mostly ASCII.
std::size_t firstNonAscii(std::string_view text, std::size_t from) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    std::size_t at = from;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        if ((word & kHighBits) != 0) {
            break;
        }
    }
    while (at < text.size() && byteAt(text, at) < 0x80) {
        ++at;
    }
    return at;
}

// The length of the well-formed sequence that starts at @p at; 0 when there is none.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const unsigned char lead = byteAt(text, at);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;   // overlong
        high = lead == 0xED ? 0x9F : high; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;   // overlong
        high = lead == 0xF4 ? 0x8F : high; // above U+10FFFF
    } else {
        return 0;
    }
    if (text.size() - at < length || byteAt(text, at + 1) < low || byteAt(text, at + 1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if ((byteAt(text, at + i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

// The character of the well-formed sequence of @p length bytes at @p at.
char32_t decodeSequence(std::string_view text, std::size_t at, std::size_t length) {
    static constexpr std::array<unsigned char, 5> kLeadBits{0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t codePoint = byteAt(text, at) & kLeadBits[length];
    for (std::size_t i = 1; i < length; ++i) {
        codePoint = (codePoint << 6) | (byteAt(text, at + i) & 0x3F);
    }
    return codePoint;
}

bool isUtf8From(std::string_view text, std::size_t at) {
    while ((at = firstNonAscii(text, at)) < text.size()) {
        const std::size_t length = sequenceLength(text, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

// Decodes the well-formed UTF-8 from @p at on, writing from @p out (at most @p at) on.
// Every character takes at least as many bytes as its Windows-1252 byte, so the text is
// rewritten in place.
void decodeFrom(std::string& text, std::size_t at, std::size_t out) {
    const std::string_view source = text;
    while (at < source.size()) {
        const std::size_t asciiEnd = firstNonAscii(source, at);
        std::memmove(text.data() + out, text.data() + at, asciiEnd - at);
        out += asciiEnd - at;
        at = asciiEnd;
        if (at < source.size()) {
            const std::size_t length = sequenceLength(source, at);
            text[out++] = static_cast<char>(windows1252ByteOf(decodeSequence(source, at, length)));
            at += length;
        }
    }
    text.resize(out);
}

void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        // Windows-1252 reaches no further than the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

unsigned char windows1252ByteOf(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<unsigned char>(codePoint);
    }
    const auto* found = std::find_if(kHighCharacters.begin(), kHighCharacters.end(),
                                     [&](const auto& entry) { return entry.first == codePoint; });
    return found != kHighCharacters.end() ? found->second : kUnmappableByte;
}

char32_t codePointOfWindows1252(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0) {
        return byte;
    }
    const auto* found = std::find_if(kHighCharacters.begin(), kHighCharacters.end(),
                                     [&](const auto& entry) { return entry.second == byte; });
    return found != kHighCharacters.end() ? found->first : U'\uFFFD';
}

bool isUtf8(std::string_view text) {
    return isUtf8From(text, 0);
}

std::string utf8OfWindows1252(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char byte : text) {
        appendUtf8(utf8, codePointOfWindows1252(static_cast<unsigned char>(byte)));
    }
    return utf8;
}

namespace {

// How many of the first byte pairs to look at for UTF-16 without a byte-order mark.
constexpr std::size_t kPairsLookedAt = 512;

// UTF-16 text without a mark: in at least half of its first pairs one byte is zero, always
// the same one (ASCII in UTF-16), and the other not. Single-byte text and UTF-8 hold no zero.
std::string_view unmarkedUtf16(std::string_view text) {
    const std::size_t pairs = std::min(text.size() / 2, kPairsLookedAt);
    std::size_t zeroSecond = 0;
    std::size_t zeroFirst = 0;
    for (std::size_t pair = 0; pair < pairs; ++pair) {
        const bool firstZero = text[2 * pair] == '\0';
        const bool secondZero = text[2 * pair + 1] == '\0';
        zeroSecond += !firstZero && secondZero ? 1 : 0;
        zeroFirst += firstZero && !secondZero ? 1 : 0;
    }
    if (pairs == 0) {
        return {};
    }
    if (2 * zeroSecond >= pairs) {
        return "UTF-16 (little-endian)";
    }
    return 2 * zeroFirst >= pairs ? "UTF-16 (big-endian)" : std::string_view{};
}

} // namespace

std::string_view wideEncodingName(std::string_view text) {
    using namespace std::string_view_literals;
    // UTF-32's little-endian mark begins with UTF-16's, so it is asked first.
    if (text.starts_with("\xFF\xFE\0\0"sv)) {
        return "UTF-32 (little-endian)";
    }
    if (text.starts_with("\0\0\xFE\xFF"sv)) {
        return "UTF-32 (big-endian)";
    }
    if (text.starts_with("\xFF\xFE"sv)) {
        return "UTF-16 (little-endian)";
    }
    if (text.starts_with("\xFE\xFF"sv)) {
        return "UTF-16 (big-endian)";
    }
    return unmarkedUtf16(text);
}

void decodeFileText(std::string& text) {
    const std::size_t firstHigh = firstNonAscii(text, 0);
    if (firstHigh == text.size() || !isUtf8From(text, firstHigh)) {
        return;
    }
    if (std::string_view(text).starts_with(kByteOrderMark)) {
        decodeFrom(text, kByteOrderMark.size(), 0);
    } else {
        decodeFrom(text, firstHigh, firstHigh);
    }
}

} // namespace tonewick::loading
