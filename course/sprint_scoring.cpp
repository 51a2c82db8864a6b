#include "course/sprint_scoring.h"

#include "copy/capital.h"
#include "settings/speed_limits.h"

#include <algorithm>
#include <cmath>

namespace tonewick::course {

std::string sprintText(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    std::string capitals;
    for (const char character : text.substr(first, last - first + 1)) {
        capitals.push_back(copy::toCapital(character));
    }
    return capitals;
}

bool isExactAnswer(std::string_view sent, std::string_view typed) {
    return sprintText(sent) == sprintText(typed);
}

int differingPositions(std::string_view sent, std::string_view typed) {
    const std::string a = sprintText(sent);
    const std::string b = sprintText(typed);
    const std::size_t longer = std::max(a.size(), b.size());
    int differing = 0;
    for (std::size_t i = 0; i < longer; ++i) {
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) {
            ++differing;
        }
    }
    return differing;
}

int itemPoints(std::string_view sent, std::string_view typed, double wpm, bool replayed) {
    const double cpm = charactersPerMinute(wpm);
    const double longer =
        static_cast<double>(std::max(sprintText(sent).size(), sprintText(typed).size()));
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
