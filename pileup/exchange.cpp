#include "pileup/exchange.h"

#include "callsigns/characters.h"
#include "pileup/capitals.h"

#include <algorithm>

namespace tonewick::pileup {

namespace {

constexpr std::size_t kSerialDigits = 3;
constexpr std::size_t kZoneDigits = 2;

using callsigns::isDigit;

// A field as typed, in capitals and without blanks.
std::string compact(std::string_view text) {
    std::string result = capitals(text);
    std::erase(result, ' ');
    return result;
}

char cutDigit(char c) {
    switch (c) {
    case 'N':
        return '9';
    case 'T':
    case 'O':
        return '0';
    case 'A':
        return '1';
    default:
        return c;
    }
}

// A number as digits, cut numbers read; empty when it is no number.
std::string numberOf(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        digits.push_back(cutDigit(c));
    }
    if (digits.empty() || !std::ranges::all_of(digits, isDigit)) {
        return {};
    }
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

bool holdsNumber(FieldKind kind, std::string_view text) {
    switch (kind) {
    case FieldKind::Serial:
    case FieldKind::CqZone:
        return true;
    case FieldKind::MemberOrLocation:
    case FieldKind::StateOrPower:
        // A member number or a power has a digit; TN, NT and AK are places, not cut numbers.
        return std::ranges::any_of(text, isDigit);
    default:
        return false;
    }
}

// Power as loggers write it: a number of watts, cut or not, or a kilowatt as KW, K or 1K.
bool isKilowatt(const std::string& text) {
    return text == "KW" || text == "K" || text == "1K";
}

std::string cut(std::string digits, const SendingHabits& habits) {
    for (char& c : digits) {
        if (habits.cutZeroAndNine && c == '0') {
            c = 'T';
        } else if (habits.cutZeroAndNine && c == '9') {
            c = 'N';
        } else if (habits.cutOne && c == '1') {
            c = 'A';
        }
    }
    return digits;
}

std::string padded(const std::string& digits, std::size_t width) {
    return digits.size() >= width ? digits : std::string(width - digits.size(), '0') + digits;
}

} // namespace

std::vector<FieldKind> missingValues(const Contest& contest, const MyStation& me) {
    std::vector<FieldKind> missing;
    for (const ExchangeField& field : contest.exchange) {
        const auto value = me.values.find(field.kind);
        const bool own = field.kind == FieldKind::Rst || field.kind == FieldKind::Serial;
        if (!own && (value == me.values.end() || value->second.empty())) {
            missing.push_back(field.kind);
        }
    }
    return missing;
}

ExchangeValues myExchange(const Contest& contest, const MyStation& me, int serial) {
    ExchangeValues values;
    for (const ExchangeField& field : contest.exchange) {
        if (field.kind == FieldKind::Rst) {
            values.emplace_back("599");
        } else if (field.kind == FieldKind::Serial) {
            values.push_back(std::to_string(serial));
        } else {
            const auto value = me.values.find(field.kind);
            values.push_back(value == me.values.end() ? std::string() : compact(value->second));
        }
    }
    return values;
}

std::string sentField(FieldKind kind, const std::string& value, const SendingHabits& habits) {
    if (kind == FieldKind::Rst) {
        if (habits.rstInFull) {
            return value;
        }
        std::string rst = value;
        std::replace(rst.begin() + std::min<std::ptrdiff_t>(1, std::ssize(rst)), rst.end(), '9',
                     'N');
        return rst;
    }
    if (!holdsNumber(kind, value) || !std::ranges::all_of(value, isDigit)) {
        return value;
    }
    std::string digits = value;
    if (habits.leadingZeros && kind == FieldKind::Serial) {
        digits = padded(digits, kSerialDigits);
    } else if (habits.leadingZeros && kind == FieldKind::CqZone) {
        digits = padded(digits, kZoneDigits);
    }
    return cut(digits, habits);
}

std::string sentExchange(const Contest& contest, const ExchangeValues& values,
                         const SendingHabits& habits) {
    std::string text;
    for (std::size_t i = 0; i < contest.exchange.size() && i < values.size(); ++i) {
        text += (text.empty() ? "" : " ") + sentField(contest.exchange[i].kind, values[i], habits);
    }
    return text;
}

std::string readField(FieldKind kind, std::string_view typed) {
    const std::string text = compact(typed);
    if (kind == FieldKind::Rst) {
        std::string rst = text;
        std::ranges::replace(rst, 'N', '9');
        return rst;
    }
    if (kind == FieldKind::StateOrPower && isKilowatt(text)) {
        return "1000";
    }
    if (holdsNumber(kind, text)) {
        const std::string number = numberOf(text);
        return number.empty() ? text : number;
    }
    return text;
}

bool fieldAccepts(FieldKind kind, std::string_view typed) {
    const std::string text = compact(typed);
    if (text.empty() ||
        !std::ranges::all_of(text, [](char c) { return isDigit(c) || callsigns::isCapital(c); })) {
        return false;
    }
    switch (kind) {
    case FieldKind::Rst:
        return text.size() == 3 && std::ranges::all_of(readField(kind, text), isDigit);
    case FieldKind::Serial:
    case FieldKind::CqZone:
        return !numberOf(text).empty();
    case FieldKind::Name:
    case FieldKind::Section:
        return std::ranges::all_of(text, callsigns::isCapital);
    default:
        return true;
    }
}

} // namespace tonewick::pileup
