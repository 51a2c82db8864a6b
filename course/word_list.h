#pragma once

#include "course/list_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// @brief Common English words from the word lists Debian's scowl package installs, ordered by
/// how common they are: english-words.10 holds the most common, .20 the next, and so on.
namespace tonewick::course {

/// @brief Where the scowl package puts its lists.
inline constexpr std::string_view kScowlFolder = "/usr/share/dict/scowl";
/// @brief The tiers read, most common first.
inline constexpr int kScowlTiers[] = {10, 20, 35, 40, 50};
/// @brief Words of 2 to 8 characters are sent.
inline constexpr std::size_t kShortestWord = 2;
inline constexpr std::size_t kLongestWord = 8;
/// @brief Tiers are added until the pool holds at least this many words, so that a learner
/// with few characters still gets a sprint and one with many hears the most common words.
inline constexpr std::size_t kWordPoolSize = 300;

/// @brief The words of one list's text (one a line) made only of @p characters (in
/// capitals), 2 to 8 long, in capitals; each once, in list order.
std::vector<std::string> wordsMadeOf(std::string_view listText, std::string_view characters);

/// @brief The words to draw from, or why there are none.
struct WordPool {
    std::vector<std::string> words;
    std::optional<ListReport> problem; ///< nothing when there are words
};

/// @brief Reads the tiers in @p folder, most common first, keeping words made of @p
/// characters, until kWordPoolSize words are found or the tiers run out.
WordPool loadWordPool(const std::string& folder, std::string_view characters);

} // namespace tonewick::course
