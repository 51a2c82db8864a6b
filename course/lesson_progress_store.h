#pragma once

#include "course/lesson_progress.h"

#include <memory>
#include <optional>

class QSettings;

namespace tonewick::course {

/// @brief Keeps the learner's progress across runs.
class LessonProgressStore {
public:
    virtual ~LessonProgressStore() = default;

    /// @brief 1 to kLessonCount; 1 when nothing was kept yet.
    virtual int highestUnlockedLesson() const = 0;
    /// @brief The best accuracy in percent of @p lesson, if it was ever scored.
    virtual std::optional<double> bestScore(int lesson) const = 0;
    /// @brief Records a checked run of @p lesson (LessonProgress::record: best score, next
    /// lesson unlocked at a pass). Returns whether it unlocked a lesson.
    virtual bool recordScore(int lesson, double accuracyPercent) = 0;
};

/// @brief Progress kept in memory only, for as long as the store lives.
class MemoryProgressStore : public LessonProgressStore {
public:
    explicit MemoryProgressStore(LessonProgress progress = {}) : progress_(std::move(progress)) {}

    int highestUnlockedLesson() const override { return progress_.highestUnlocked; }
    std::optional<double> bestScore(int lesson) const override {
        return progress_.bestScore(lesson);
    }
    bool recordScore(int lesson, double accuracyPercent) override {
        return progress_.record(lesson, accuracyPercent);
    }
    const LessonProgress& progress() const { return progress_; }

private:
    LessonProgress progress_;
};

/// @brief Progress kept in a settings file (the user's: settings::openUserSettingsFile()).
///
/// Keys, all under the group "lessons/":
/// - "lessons/highestUnlocked": int, 1 to 40, the highest lesson unlocked (missing: 1);
/// - "lessons/best/<n>": double, 0 to 100, the best accuracy in percent of lesson n (1 to
///   40; missing: never scored).
/// A value that is missing, not a number or out of range reads as missing. Every score is
/// written at once.
class SettingsProgressStore : public LessonProgressStore {
public:
    explicit SettingsProgressStore(std::shared_ptr<QSettings> file);
    ~SettingsProgressStore() override;

    int highestUnlockedLesson() const override { return progress_.highestUnlocked; }
    std::optional<double> bestScore(int lesson) const override {
        return progress_.bestScore(lesson);
    }
    bool recordScore(int lesson, double accuracyPercent) override;

    /// @brief The progress as read from @p file.
    static LessonProgress read(const QSettings& file);
    /// @brief Writes every key of @p progress into @p file.
    static void write(QSettings& file, const LessonProgress& progress);

private:
    std::shared_ptr<QSettings> file_;
    LessonProgress progress_;
};

} // namespace tonewick::course
