#include "course/word_list.h"

#include "copy/capital.h"
#include "course/list_file.h"

#include <algorithm>
#include <unordered_set>

namespace tonewick::course {

namespace {

std::string capitals(std::string_view text) {
    std::string result;
    for (const char character : text) {
        result.push_back(copy::toCapital(character));
    }
    return result;
}

} // namespace

std::vector<std::string> wordsMadeOf(std::string_view listText, std::string_view characters) {
    const std::string allowed = capitals(characters);
    std::vector<std::string> words;
    std::unordered_set<std::string> seen;
    for (std::string& word : listEntries(listText)) {
        const bool fits = word.size() >= kShortestWord && word.size() <= kLongestWord &&
                          std::ranges::all_of(word, [&allowed](char c) {
                              return allowed.find(c) != std::string::npos;
                          });
        if (fits && seen.insert(word).second) {
            words.push_back(std::move(word));
        }
    }
    return words;
}

WordPool loadWordPool(const std::string& folder, std::string_view characters) {
    WordPool pool;
    bool anyList = false;
    std::unordered_set<std::string> seen;
    for (const int tier : kScowlTiers) {
        std::optional<std::string> text;
        try {
            text = readListFile(folder + "/english-words." + std::to_string(tier), alwaysGoOn);
        } catch (const ListProblem&) {
            continue; // a tier not installed: the others may be
        }
        anyList = true;
        for (std::string& word : wordsMadeOf(*text, characters)) {
            if (seen.insert(word).second) {
                pool.words.push_back(std::move(word));
            }
        }
        if (pool.words.size() >= kWordPoolSize) {
            break;
        }
    }
    if (!anyList) {
        pool.problem = ListReport::about(ListReport::Code::WordListsMissing, folder);
    } else if (pool.words.empty()) {
        pool.problem = ListReport::about(ListReport::Code::NoWordFits);
    }
    return pool;
}

} // namespace tonewick::course
