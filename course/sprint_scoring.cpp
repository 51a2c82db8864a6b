#include "course/sprint_scoring.h"

#include "copy/blank.h"
#include "copy/capital.h"
#include "copy/exact_copy.h"
#include "limits/speed_limits.h"

#include <algorithm>
#include <cmath>

namespace tonewick::course {

std::string sprintText(std::string_view text) {
    return copy::capitals(copy::trimmed(text));
}

bool isExactAnswer(std::string_view sent, std::string_view typed) {
    return copy::isExactCopy(copy::trimmed(sent), copy::trimmed(typed));
}

int differingPositions(std::string_view sent, std::string_view typed) {
    return copy::differingPositions(copy::trimmed(sent), copy::trimmed(typed));
}

int itemPoints(std::string_view sent, std::string_view typed, double wpm, bool replayed) {
    const double cpm = charactersPerMinute(wpm);
    const double longer =
        static_cast<double>(std::max(copy::trimmed(sent).size(), copy::trimmed(typed).size()));
    const int differing = differingPositions(sent, typed);
    double points = 0.0;
    if (differing == 0) {
        points = 2.0 * longer * cpm;
    } else if (differing <= kMostDifferencesScored) {
        points = 2.0 * longer * cpm / (5.0 * differing);
    }
    return static_cast<int>(std::lround(replayed ? points / 2.0 : points));
}

double sprintWpmWithinLimits(double wpm) {
    const auto limits = settings::characterWpmLimits();
    return std::clamp(wpm, limits.low, limits.high);
}

double nextSprintWpm(double wpm, bool exact, bool fixedSpeed) {
    if (fixedSpeed) {
        return wpm;
    }
    return sprintWpmWithinLimits(exact ? wpm + kSpeedStepWpm : wpm - kSpeedStepWpm);
}

} // namespace tonewick::course
