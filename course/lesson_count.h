#pragma once

/// @brief How many lessons the course has, below the course itself: where the learner stands
/// (LessonProgress, which the record links without the course) is bounded by it too.
namespace tonewick::course {

/// @brief Lessons 1 to kLessonCount; lesson n holds the first n + 1 characters.
inline constexpr int kLessonCount = 40;

/// @brief Whether @p lesson is one of the course's lessons (1 to kLessonCount).
constexpr bool isLesson(int lesson) {
    return lesson >= 1 && lesson <= kLessonCount;
}

} // namespace tonewick::course
