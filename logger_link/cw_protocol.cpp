#include "logger_link/cw_protocol.h"

#include "copy/capital.h"
#include "morse/morse_table.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>

namespace tonewick::logger_link {

namespace {

constexpr char kEscape = 0x1B;
constexpr char kEchoMark = '^';

struct Range {
    int low;
    int high;
};
// The values each escape takes; the keyer applies its own limits within them.
constexpr Range kSpeeds{1, 99};
constexpr Range kTones{0, 10'000};
constexpr Range kWeights{-50, 50};
constexpr Range kSwitch{0, 1};
constexpr Range kTuneSeconds{0, 10};
constexpr Range kVolumes{0, 100};

bool hasMorse(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 && std::strcmp(morse::codeFor(byte), morse::kNoCode) != 0;
}

// The value after an escape's command: a whole number in range, a line end allowed after it.
std::optional<int> valueOf(std::string_view text, Range range) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == '\0')) {
        text.remove_suffix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value < range.low || value > range.high) {
        return std::nullopt;
    }
    return value;
}

template <typename Value, typename Make>
ParsedPacket numeric(std::string_view text, Range range, Make make) {
    const auto value = valueOf(text, range);
    if (!value) {
        return {ParsedPacket::Outcome::Malformed, Declined{}, 0};
    }
    return {ParsedPacket::Outcome::Taken, Value(make(*value)), 0};
}

ParsedPacket taken(Request request) {
    return {ParsedPacket::Outcome::Taken, std::move(request), 0};
}

ParsedPacket escapeRequest(char command, std::string_view value) {
    switch (command) {
    case '0':
        return taken(Reset{});
    case '2':
        return numeric<SetSpeed>(value, kSpeeds, [](int v) { return SetSpeed{v}; });
    case '3':
        return numeric<SetTone>(value, kTones, [](int v) { return SetTone{v}; });
    case '4':
        return taken(Abort{});
    case '6':
        return taken(WordMode{});
    case '7':
        return numeric<SetWeight>(value, kWeights, [](int v) { return SetWeight{v}; });
    case 'a':
        return numeric<SetPtt>(value, kSwitch, [](int v) { return SetPtt{v == 1}; });
    case 'c':
        return numeric<Tune>(value, kTuneSeconds, [](int v) { return Tune{v}; });
    case 'g':
        return numeric<SetVolume>(value, kVolumes, [](int v) { return SetVolume{v}; });
    case 'h': {
        std::string echo;
        for (const char c : value) {
            if (c >= ' ' && c <= '~') {
                echo.push_back(c);
            }
        }
        return taken(EchoNext{echo});
    }
    // Exit, device, obsolete port, SSB, PTT delay, band output, sound system: a daemon's
    // business, not a trainer's; no packet ends the program.
    case '5':
    case '8':
    case '9':
    case 'b':
    case 'd':
    case 'e':
    case 'f':
        return taken(Declined{command});
    default:
        return {ParsedPacket::Outcome::Malformed, Declined{command}, 0};
    }
}

ParsedPacket textRequest(std::string_view bytes) {
    KeyText text;
    std::size_t dropped = 0;
    int step = 0;
    text.runs.push_back({});
    if (!bytes.empty() && bytes.back() == kEchoMark) {
        text.echo = true;
        bytes.remove_suffix(1);
    }
    for (const char c : bytes) {
        if (c == '+' || c == '-') {
            step += c == '+' ? kSpeedStepWpm : -kSpeedStepWpm;
            if (!text.runs.back().text.empty()) {
                text.runs.push_back({});
            }
            text.runs.back().wpmStep = step;
        } else if (hasMorse(c)) {
            text.runs.back().text.push_back(copy::toCapital(c));
        } else if (c != '\r' && c != '\n' && c != '\0') {
            ++dropped;
        }
    }
    std::erase_if(text.runs, [](const TextRun& run) { return run.text.empty(); });
    const bool blank = std::all_of(text.runs.begin(), text.runs.end(), [](const TextRun& run) {
        return run.text.find_first_not_of(' ') == std::string::npos;
    });
    if (blank) {
        return {dropped > 0 ? ParsedPacket::Outcome::Malformed : ParsedPacket::Outcome::Empty,
                KeyText{}, dropped};
    }
    return {ParsedPacket::Outcome::Taken, std::move(text), dropped};
}

} // namespace

ParsedPacket parsePacket(std::string_view bytes) {
    if (bytes.empty()) {
        return {};
    }
    if (bytes.front() == kEscape) {
        if (bytes.size() < 2) {
            return {ParsedPacket::Outcome::Malformed, Declined{}, 0};
        }
        return escapeRequest(bytes[1], bytes.substr(2));
    }
    return textRequest(bytes);
}

} // namespace tonewick::logger_link
