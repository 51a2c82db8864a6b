#pragma once

#include "callsigns/weighted_draw.h"
#include "limits/limits.h"
#include "morse/spacing.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tonewick::course {

/// @brief The weights of a draw, by the one rule of callsigns::CharacterWeights (missing: 1; not
/// positive: never).
using callsigns::CharacterWeights;

/// @brief The default weights for @p characters: when they are a lesson's characters, the
/// characters that lesson introduces weigh 2 (so the new one comes up about twice as often as
/// each of the others); any other set is drawn evenly.
CharacterWeights defaultWeights(std::string_view characters);

/// @brief How long the groups of a run are: from @c shortest to @c longest characters, each
/// group's length drawn evenly from that range.
struct GroupLength {
    int shortest = settings::limits::groupLength.initial;
    int longest = settings::limits::groupLength.initial;

    static constexpr GroupLength fixed(int length) { return {length, length}; }
    bool operator==(const GroupLength&) const = default;
};

/// @brief Groups of 1 to 7 characters; "mixed" is 2 to 7.
inline constexpr int kShortestGroup = settings::limits::groupLength.low;
inline constexpr int kLongestGroup = settings::limits::groupLength.high;
inline constexpr GroupLength kMixedGroupLength{2, kLongestGroup};

/// @brief Draws random characters and groups from a character set with weights. The draws
/// depend on the seed alone (the same on every platform and standard library), so a run can
/// be drawn again from its seed.
class GroupGenerator {
public:
    /// @brief @p characters: the set to draw from (each character once; an empty set draws
    /// nothing). @p weights: see CharacterWeights.
    GroupGenerator(std::string_view characters, const CharacterWeights& weights,
                   std::uint64_t seed);

    /// @brief One character of the set (0 when the set is empty).
    char nextCharacter();
    /// @brief One group; its length is drawn from @p length (brought into 1 to 7).
    std::string nextGroup(GroupLength length);

    const std::string& characters() const { return characters_; }

private:
    int nextLength(GroupLength length);

    std::mt19937_64 engine_;
    std::string characters_;
    std::vector<double> cumulativeWeights_;
};

/// @brief How many seconds a text takes to play (the tone script's ticks times the tick).
using PlayingTime = std::function<double(std::string_view text)>;

/// @brief The playing time of a text encoded with @p spacing at @p tickMs per tick.
PlayingTime scriptPlayingTime(double tickMs, const morse::GapSpacing& spacing = {});

/// @brief The groups separated by one blank each: a word space between two groups.
std::string joinGroups(const std::vector<std::string>& groups);

/// @brief Draws the groups of a run that plays for about @p seconds: as many groups as bring
/// the run's playing time nearest to @p seconds, and at least one.
std::vector<std::string> drawRun(GroupGenerator& generator, GroupLength length, double seconds,
                                 const PlayingTime& playingTime);

} // namespace tonewick::course
