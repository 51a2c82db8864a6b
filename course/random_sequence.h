#pragma once

#include "callsigns/weighted_draw.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tonewick::drills {

/// @brief Every character the copying drill can draw, indexed from 0.
inline constexpr std::string_view randomPool = "abcdefghijklmnopqrstuvwxyz0123456789,;:.?/";

/// @brief A class of characters: the poolCount characters of randomPool from poolStart.
struct CharacterClass {
    std::int32_t poolStart = 0;
    std::int32_t poolCount = 0;

    friend bool operator==(const CharacterClass&, const CharacterClass&) = default;
};

inline constexpr CharacterClass kLetters{0, 26};
inline constexpr CharacterClass kNumbers{26, 10};
inline constexpr CharacterClass kSimbols{36, 6};
inline constexpr CharacterClass kAll{0, 42};

/// @brief The weights of a weighted draw, by the one rule of callsigns::CharacterWeights
/// (missing: 1; not positive: never).
using callsigns::CharacterWeights;

/// @brief The seed the clock gives at @p now: milliseconds since midnight UTC, that is
/// ((hour × 60 + minute) × 60 + second) × 1000 + millisecond.
std::uint32_t clockSeed(std::chrono::system_clock::time_point now);

/// @brief Draws random groups of characters of one class with a linear congruential
/// generator: seed := seed × 134775813 + 1 (mod 2^32), and a draw from 0 to n − 1 is the
/// upper 32 bits of seed × n. The seed and the clock are injectable so that a sequence
/// can be reproduced.
class RandomSequence {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit RandomSequence(std::uint32_t seed = 0);

    void selectClass(CharacterClass characterClass) { class_ = characterClass; }
    CharacterClass characterClass() const { return class_; }

    void setSeed(std::uint32_t seed) { seed_ = seed; }
    std::uint32_t seed() const { return seed_; }

    /// @brief Replaces the system clock (tests pin the time of a reseed).
    void setClock(Clock clock);
    /// @brief seed := clockSeed(now).
    void reseedFromClock();

    /// @brief One generator step; a number from 0 to @p range − 1 (0 when range is 0).
    std::uint32_t draw(std::uint32_t range);
    /// @brief One character of the selected class.
    char nextCharacter();
    /// @brief @p length characters of the selected class (none when length < 1).
    std::string generate(int length);

    /// @brief One character of the selected class, each drawn in proportion to its weight.
    /// One generator step, as nextCharacter(): with every weight 1 both draw the same.
    char nextWeightedCharacter(const CharacterWeights& weights);
    /// @brief @p length characters drawn by nextWeightedCharacter().
    std::string generateWeighted(int length, const CharacterWeights& weights);

private:
    std::uint32_t seed_;
    CharacterClass class_ = kLetters;
    Clock clock_;
};

} // namespace tonewick::drills
