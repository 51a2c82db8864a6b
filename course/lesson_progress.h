#pragma once

#include <map>
#include <optional>

namespace tonewick::course {

/// @brief A lesson is passed, and the next one unlocked, at this accuracy or better.
inline constexpr double kPassPercent = 90.0;

/// @brief Whether @p accuracyPercent passes a lesson.
constexpr bool passes(double accuracyPercent) {
    return accuracyPercent >= kPassPercent;
}

/// @brief Where the learner stands: the highest lesson unlocked and the best score of each
/// lesson. The one form of it, in the course, its stores and the record; the rules every
/// store follows live here, so that all stores agree.
struct LessonProgress {
    int highestUnlocked = 1;    ///< 1 to kLessonCount; lesson 1 is always open
    std::map<int, double> best; ///< lesson to best accuracy in percent

    /// @brief Keeps @p accuracyPercent when it is the lesson's best; a pass unlocks the next
    /// lesson. Returns whether the score unlocked a lesson not open before. Lessons outside
    /// 1 to kLessonCount are ignored.
    bool record(int lesson, double accuracyPercent);
    bool isUnlocked(int lesson) const;
    std::optional<double> bestScore(int lesson) const;

    bool operator==(const LessonProgress&) const = default;
};

/// @brief The better of each: every lesson's best score and the highest lesson unlocked.
LessonProgress merged(LessonProgress progress, const LessonProgress& other);

} // namespace tonewick::course
