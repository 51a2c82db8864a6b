#include "course/lesson_run.h"

#include "morse/spacing.h"

#include "course/group_generator.h"
#include "morse/morse_encoder.h"
#include "morse/tone_units.h"

#include <algorithm>

namespace tonewick::course {

namespace {

std::size_t scriptTicks(std::string_view text, const morse::GapSpacing& spacing) {
    return morse::scriptTicks(morse::encodeTextToScript(text, spacing));
}

} // namespace

LessonRun::LessonRun(int lesson, std::vector<std::string> groups, int tickMs,
                     const morse::GapSpacing& spacing)
    : lesson_(lesson), groups_(std::move(groups)), text_(joinGroups(groups_)), tickMs_(tickMs),
      spacing_(spacing), heardGroups_(groups_.size()) {}

double LessonRun::characterWpm() const {
    return morse::characterWpm(tickMs_);
}

double LessonRun::effectiveWpm() const {
    return morse::effectiveWpm(tickMs_, spacing_);
}

std::size_t LessonRun::startTick(std::size_t index) const {
    if (index == 0) {
        return 1;
    }
    const std::vector<std::string> before(groups_.begin(),
                                          groups_.begin() + static_cast<std::ptrdiff_t>(index));
    const std::string prefix = joinGroups(before) + (index < groups_.size() ? " " : "");
    return scriptTicks(prefix, spacing_);
}

void LessonRun::stopAfter(double elapsedMs) {
    // Groups start later and later, so the sent ones are found by halving.
    std::size_t low = 0;
    std::size_t high = groups_.size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (static_cast<double>(startTick(middle)) * tickMs_ < elapsedMs) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    heardGroups_ = std::min(heardGroups_, low);
}

std::string LessonRun::heardText() const {
    return joinGroups(std::vector<std::string>(
        groups_.begin(), groups_.begin() + static_cast<std::ptrdiff_t>(heardGroups_)));
}

} // namespace tonewick::course
