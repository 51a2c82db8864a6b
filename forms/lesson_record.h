#pragma once

#include "copy/copy_check.h"
#include "course/group_generator.h"
#include "course/lesson_progress_store.h"
#include "progress/check_record.h"
#include "progress/lesson_record.h"

#include <string>

namespace tonewick::progress {
class ProgressService;
}

namespace tonewick::forms {

/// @brief A lesson's check as the record keeps it: the time now, the lesson drill, its marks.
progress::CheckRecord lessonCheckRecord(const copy::CopyCheck& check, int lesson,
                                        double characterWpm, double effectiveWpm);

/// @brief A lesson's weights: the course's own (its new character twice as often) times each
/// character's weight by its recent error rate in the record.
course::CharacterWeights lessonWeights(const progress::ProgressService& service,
                                       const std::string& characters);

/// @brief Lesson progress kept in the record. Reads come from the service's copy and writes
/// are queued to the record's thread, so the Lessons window never waits on the database.
class RecordProgressStore : public course::LessonProgressStore {
public:
    explicit RecordProgressStore(progress::ProgressService& service) : service_(service) {}

    int highestUnlockedLesson() const override;
    std::optional<double> bestScore(int lesson) const override;
    bool recordScore(int lesson, double accuracyPercent) override;

private:
    progress::ProgressService& service_;
};

} // namespace tonewick::forms
