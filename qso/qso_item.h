#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tonewick::qso {

/// @brief What a station tells of itself in a QSO, and what the other copies and logs.
enum class Item { Rst, Name, Qth, State, Number, Reference };

/// @brief How the program knows an item: its word in the kinds file ("rst", "state"), the
/// placeholder of its value in the phrases, the word an operator asks for it by ("QTH" for a
/// state too) and the words that come before it in an over ("NAME", "OP").
struct ItemInfo {
    Item item;
    std::string_view word;
    std::string_view placeholder;
    std::string_view asked;
    std::span<const std::string_view> keywords;
};

/// @brief Every item, in the order a log shows them.
std::span<const ItemInfo> allItems();
const ItemInfo& infoOf(Item item);
/// @brief The item a kinds file names @p word; nothing for a word that names none.
std::optional<Item> itemNamed(std::string_view word);

/// @brief Whether @p value can be what @p item holds: an RST of three figures (5NN as 599),
/// a name of letters, a town or state of letters (a town may have several words), a number
/// (cut numbers as digits), a reference of letters, digits and '-' or '/'.
bool itemAccepts(Item item, std::string_view value);

/// @brief @p value of @p item in the one form copies are compared in: capitals, one blank
/// between words, an RST and a number as their digits (5NN as 599, 1TT as 100).
std::string itemValue(Item item, std::string_view value);

/// @brief @p value of @p item as a station sends it: a number with zeros and nines cut (T, N)
/// when @p cut, an RST as 5NN when @p cut.
std::string sentValue(Item item, const std::string& value, bool cut);

} // namespace tonewick::qso
