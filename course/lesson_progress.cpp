#include "course/lesson_progress.h"

#include "course/lesson_count.h"

#include <algorithm>
#include <cmath>

namespace tonewick::course {

bool LessonProgress::record(int lesson, double accuracyPercent) {
    if (!isLesson(lesson) || !std::isfinite(accuracyPercent)) {
        return false;
    }
    const double score = std::clamp(accuracyPercent, 0.0, 100.0);
    auto [entry, isNew] = best.try_emplace(lesson, score);
    if (!isNew) {
        entry->second = std::max(entry->second, score);
    }
    const int unlocks = std::min(lesson + 1, kLessonCount);
    if (!passes(score) || unlocks <= highestUnlocked) {
        return false;
    }
    highestUnlocked = unlocks;
    return true;
}

bool LessonProgress::isUnlocked(int lesson) const {
    return isLesson(lesson) && lesson <= highestUnlocked;
}

std::optional<double> LessonProgress::bestScore(int lesson) const {
    const auto found = best.find(lesson);
    if (found == best.end()) {
        return std::nullopt;
    }
    return found->second;
}

LessonProgress merged(LessonProgress progress, const LessonProgress& other) {
    for (const auto& [lesson, percent] : other.best) {
        const auto [entry, isNew] = progress.best.try_emplace(lesson, percent);
        if (!isNew) {
            entry->second = std::max(entry->second, percent);
        }
    }
    progress.highestUnlocked = std::max(progress.highestUnlocked, other.highestUnlocked);
    return progress;
}

} // namespace tonewick::course
