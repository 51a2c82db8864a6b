#pragma once

#include "sending/morse_decoder.h"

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
/// measured speed; ideals: ratio 3, weight 0.5, spaces 1, 3 and 7.
struct FistReport {
    double wpm = 0.0;
    double dahRatio = 0.0;
    double weight = 0.0; ///< a dit's mark against itself and the space after it
    Spread dits, dahs;   ///< seconds
    Spread elementGaps, characterGaps, wordGaps; ///< dits
    std::string unevenCharacters;                ///< least even first, at most three
    int score = 0;                               ///< 0 to 100
};

/// @brief The measures of @p decoder's marks (and the text it read, for the characters).
/// Nothing to measure (no dit and no element gap) gives a report of zeros.
FistReport measureFist(const MorseDecoder& decoder);

/// @brief The score: 100 less what the measures stray from their ideals.
int fistScore(const FistReport& report);

} // namespace tonewick::sending
