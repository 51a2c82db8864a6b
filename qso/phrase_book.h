#pragma once

#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tonewick::qso {

/// @brief What fills a phrase's placeholders, by name ("name" for {name}); a name missing or
/// empty is not known.
using Fill = std::map<std::string, std::string, std::less<>>;

/// @brief One way of sending an over, as a line of the phrases file holds it.
struct Phrase {
    std::string kind; ///< a kind's id, or "*" for any
    std::string over;
    std::set<int> levels;
    std::string text; ///< with its placeholders, "{name}"
};

/// @brief The placeholders of @p text, in order, each once.
std::vector<std::string> placeholdersOf(std::string_view text);

/// @brief What partners send, over by over: the phrases file.
class PhraseBook {
public:
    /// @brief The phrases of @p text; rows it cannot use are said in @p problems.
    static PhraseBook parse(std::string_view text, std::vector<std::string>& problems);

    /// @brief Over @p over of kind @p kind at @p level, its placeholders filled from @p fill:
    /// one of the kind's own lines for the level whose placeholders are all known, else one of
    /// any kind, else a line of another level. Nothing when no line has its placeholders known.
    std::optional<std::string> draw(std::string_view kind, std::string_view over, int level,
                                    const Fill& fill, std::mt19937_64& engine) const;
    /// @brief Whether some line sends over @p over of @p kind (or of any kind).
    bool has(std::string_view kind, std::string_view over) const;
    const std::vector<Phrase>& phrases() const { return phrases_; }

private:
    std::vector<Phrase> phrases_;
};

} // namespace tonewick::qso
