#include "callsigns/call_parts.h"

#include "callsigns/characters.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tonewick::callsigns {

namespace {

// Endings that tell how a station operates, not where.
constexpr std::array<std::string_view, 7> kOperatingEndings = {"P",   "M", "MM", "AM",
                                                               "QRP", "A", "LH"};

bool isOperatingEnding(std::string_view part) {
    return std::ranges::find(kOperatingEndings, part) != kOperatingEndings.end();
}

std::vector<std::string_view> partsOf(std::string_view call) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= call.size()) {
        const auto stroke = std::min(call.find('/', start), call.size());
        if (stroke > start) {
            parts.push_back(call.substr(start, stroke - start));
        }
        start = stroke + 1;
    }
    return parts;
}

// The call with its area digit replaced, as "/4" asks: K1ABC/4 is heard as K4ABC.
std::string withArea(std::string_view home, char digit) {
    std::string located(home);
    const auto first = std::ranges::find_if(located, isDigit);
    if (first != located.end()) {
        *first = digit;
    }
    return located;
}

// The letters and digits before the last run of letters.
std::string_view prefixOf(std::string_view call) {
    const auto lastDigit = call.find_last_of("0123456789");
    return lastDigit == std::string_view::npos ? call : call.substr(0, lastDigit + 1);
}

} // namespace

CallParts splitCall(std::string_view call) {
    std::vector<std::string_view> parts = partsOf(call);
    std::erase_if(
        parts, [&](std::string_view part) { return parts.size() > 1 && isOperatingEnding(part); });
    if (parts.empty()) {
        return {};
    }
    if (parts.size() == 1) {
        return {std::string(parts[0]), std::string(parts[0])};
    }
    // Of two parts the longer is the station's own call; a lone digit is a new call area,
    // anything else shorter the prefix of the country it signs from.
    const auto home = std::ranges::max_element(
        parts, [](std::string_view a, std::string_view b) { return a.size() < b.size(); });
    const std::string_view other = home == parts.begin() ? parts[1] : parts[0];
    if (other.size() == 1 && isDigit(other[0])) {
        return {std::string(*home), withArea(*home, other[0])};
    }
    return {std::string(*home), std::string(other)};
}

std::string wpxPrefix(std::string_view call) {
    const CallParts parts = splitCall(call);
    if (parts.located.empty()) {
        return {};
    }
    const std::string_view located = parts.located;
    if (located.find_first_of("0123456789") == std::string_view::npos) {
        return std::string(located.substr(0, 2)) + '0';
    }
    return std::string(prefixOf(located));
}

int callArea(std::string_view located) {
    const auto digit = located.find_first_of("0123456789");
    return digit == std::string_view::npos ? -1 : located[digit] - '0';
}

} // namespace tonewick::callsigns
