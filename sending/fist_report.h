#pragma once

#include "sending/morse_decoder.h"

#include <span>
#include <string>
#include <vector>

namespace tonewick::sending {

/// @brief A mean and how much the figures around it vary (coefficient of variation).
struct Spread {
    double mean = 0.0;
    double variation = 0.0; ///< standard deviation over the mean; 0 for fewer than two
    int count = 0;
};

/// @brief How a fist keys, from the marks and spaces as read. Spaces are in dits of the
/// measured speed; ideals: ratio 3, weight 0.5, spaces 1, 3 and 7. A figure with nothing to
/// measure it by is 0 (its spreads' counts say which).
struct FistReport {
    double wpm = 0.0;
    double dahRatio = 0.0; ///< measured when there were dits and dahs
    double weight = 0.0;   ///< a dit's mark against itself and the space after it
    Spread dits, dahs;     ///< seconds
    Spread elementGaps, characterGaps, wordGaps; ///< dits
    std::string unevenCharacters; ///< least even first, at most three; none when all are even
    int score = 0;                ///< 0 to 100

    bool measured() const { return wpm > 0.0; }
    bool ratioMeasured() const { return dits.count > 0 && dahs.count > 0; }
    bool weightMeasured() const { return dits.count > 0 && elementGaps.count > 0; }
};

/// @brief How far a character keyed within this share of its fist's own lengths counts as
/// even: it is never named among the least even.
inline constexpr double kEvenEnough = 0.2;

/// @brief The measures of @p decoder's marks (and the text it read, for the characters).
/// Nothing to measure (no dit and no element gap) gives a report of zeros.
FistReport measureFist(const MorseDecoder& decoder);
/// @brief The same of the marks keyed from @p from until before @p to: a stretch of a try.
FistReport measureFist(const MorseDecoder& decoder, Time from, Time to);

/// @brief The score: 100 less what the measures stray from their ideals.
int fistScore(const FistReport& report);

/// @brief How far @p mark strays from the fist's own dit or dah (and its element space
/// from the fist's own), as a share: 0.5 is half again or half as long.
double markStray(const ReadMark& mark, const FistReport& report);

} // namespace tonewick::sending
