#include "qso/qso_item.h"

#include "callsigns/characters.h"
#include "pileup/capitals.h"
#include "pileup/exchange.h"
#include "pileup/over_reading.h"

#include <algorithm>
#include <array>

namespace tonewick::qso {

namespace {

using callsigns::isCapital;
using callsigns::isDigit;
using pileup::FieldKind;

constexpr std::array<std::string_view, 2> kRstWords = {"RST", "UR"};
constexpr std::array<std::string_view, 3> kNameWords = {"NAME", "OP", "NM"};
constexpr std::array<std::string_view, 1> kQthWords = {"QTH"};
constexpr std::array<std::string_view, 3> kStateWords = {"QTH", "STATE", "ST"};
constexpr std::array<std::string_view, 1> kNumberWords = {"NR"};
constexpr std::array<std::string_view, 1> kReferenceWords = {"REF"};

constexpr std::array kItems = {
    ItemInfo{Item::Rst, "rst", "rst", "RST", kRstWords},
    ItemInfo{Item::Name, "name", "name", "NAME", kNameWords},
    ItemInfo{Item::Qth, "qth", "qth", "QTH", kQthWords},
    ItemInfo{Item::State, "state", "state", "QTH", kStateWords},
    ItemInfo{Item::Number, "nr", "nr", "NR", kNumberWords},
    ItemInfo{Item::Reference, "ref", "ref", "REF", kReferenceWords},
};

bool lettersOnly(std::string_view word) {
    return !word.empty() && std::ranges::all_of(word, isCapital);
}

// A report's figures: readability 1 to 5, strength and tone 1 to 9.
bool isRst(const std::string& digits) {
    return digits.size() == 3 && digits[0] >= '1' && digits[0] <= '5' && digits[1] >= '1' &&
           digits[1] <= '9' && digits[2] >= '1' && digits[2] <= '9';
}

} // namespace

std::span<const ItemInfo> allItems() {
    return kItems;
}

const ItemInfo& infoOf(Item item) {
    return *std::ranges::find(kItems, item, &ItemInfo::item);
}

std::optional<Item> itemNamed(std::string_view word) {
    const auto found = std::ranges::find(kItems, word, &ItemInfo::word);
    return found == kItems.end() ? std::nullopt : std::optional(found->item);
}

bool itemAccepts(Item item, std::string_view value) {
    const std::vector<std::string> words = pileup::wordsOf(value);
    if (words.empty()) {
        return false;
    }
    switch (item) {
    case Item::Rst:
        return words.size() == 1 && isRst(pileup::readField(FieldKind::Rst, words[0]));
    case Item::Name:
        return words.size() == 1 && lettersOnly(words[0]);
    case Item::Qth:
    case Item::State:
        return std::ranges::all_of(words, lettersOnly);
    case Item::Number:
        return words.size() == 1 &&
               callsigns::allDigits(pileup::readField(FieldKind::Serial, words[0]));
    case Item::Reference:
        return words.size() == 1 && std::ranges::all_of(words[0], [](char c) {
                   return isDigit(c) || isCapital(c) || c == '-' || c == '/';
               });
    }
    return false;
}

std::string itemValue(Item item, std::string_view value) {
    const std::vector<std::string> words = pileup::wordsOf(value);
    std::string joined;
    for (const std::string& word : words) {
        joined += (joined.empty() ? "" : " ") + word;
    }
    switch (item) {
    case Item::Rst:
        return pileup::readField(FieldKind::Rst, joined);
    case Item::Number:
        return pileup::readField(FieldKind::Serial, joined);
    default:
        return joined;
    }
}

std::string sentValue(Item item, const std::string& value, bool cut) {
    switch (item) {
    case Item::Rst:
        return pileup::sentField(FieldKind::Rst, value, {.rstInFull = !cut});
    case Item::Number:
        return pileup::sentField(FieldKind::Serial, value, {.cutZeroAndNine = cut});
    default:
        return value;
    }
}

} // namespace tonewick::qso
