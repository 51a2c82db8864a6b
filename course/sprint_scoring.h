#pragma once

#include <string>
#include <string_view>

/// @brief How a sprint item scores and how the speed follows the answers.
namespace tonewick::course {

/// @brief Each answer moves the speed by this much, within the speeds the tick's limits give.
inline constexpr double kSpeedStepWpm = 2.0;
/// @brief More differing positions than this earn nothing.
inline constexpr int kMostDifferencesScored = 3;

/// @brief Characters per minute at @p wpm: the standard word has five characters.
constexpr double charactersPerMinute(double wpm) {
    return 5.0 * wpm;
}

/// @brief An item and its answer in capitals, blanks around them dropped.
std::string sprintText(std::string_view text);

/// @brief Whether @p typed is exactly @p sent (letter case and outer blanks aside:
/// copy::isExactCopy of both trimmed).
bool isExactAnswer(std::string_view sent, std::string_view typed);

/// @brief Positions where the two differ, compared one by one over the longer text, outer
/// blanks aside (copy::differingPositions).
int differingPositions(std::string_view sent, std::string_view typed);

/// @brief The points of one item sent at @p wpm: an exact answer 2 × length × CpM; with m of
/// x positions differing (x the longer length), m ≤ 3 earns 2 × x × CpM / (5 × m), more
/// nothing. A replayed item scores half. Rounded to whole points.
int itemPoints(std::string_view sent, std::string_view typed, double wpm, bool replayed);

/// @brief @p wpm brought within the character speeds of the tick's limits.
double sprintWpmWithinLimits(double wpm);

/// @brief The speed of the next item: up a step after an exact answer, down a step after any
/// other (within sprintWpmWithinLimits); unchanged at a fixed speed.
double nextSprintWpm(double wpm, bool exact, bool fixedSpeed);

} // namespace tonewick::course
