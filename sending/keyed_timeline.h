#pragma once

#include "sending/fist_report.h"

#include <vector>

namespace tonewick::sending {

/// @brief A mark or a space on a time line, in seconds from the try's first mark.
struct TimelineBar {
    double start = 0.0;
    double length = 0.0;
    bool mark = true;
    bool uneven = false; ///< strays from the fist's own length by more than kUnevenBar
};

/// @brief A character read, at the start of its first mark.
struct TimelineLabel {
    double start = 0.0;
    char character = ' ';
};

/// @brief What was keyed, drawn as a learner reads a fist: every mark and space of the try
/// as keyed, and beneath it the same marks at the measured speed with ideal lengths (a dit
/// and a space one unit, a dah three, a character gap three), each word starting where it
/// was keyed, so that the two lines differ only within words.
struct KeyedTimeline {
    std::vector<TimelineBar> keyed;
    std::vector<TimelineBar> ideal;
    std::vector<TimelineLabel> characters;
    double seconds = 0.0; ///< the end of the longer line
    double unit = 0.0;    ///< the ideal's dit
};

/// @brief A mark, an element or a character space this far from its kind's own mean
/// length is marked as among the least even.
inline constexpr double kUnevenBar = 0.35;

/// @brief The picture of @p decoder's marks against @p report's speed and lengths; empty
/// when the report measured nothing.
KeyedTimeline keyedTimeline(const MorseDecoder& decoder, const FistReport& report);

} // namespace tonewick::sending
