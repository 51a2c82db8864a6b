#include "forms/lesson_record.h"

#include "progress/progress_service.h"

#include <QDateTime>

#include <algorithm>

namespace tonewick::forms {

progress::CheckRecord lessonCheckRecord(const copy::CopyCheck& check, int lesson,
                                        double characterWpm, double effectiveWpm) {
    return {progress::recordTime(),
            progress::kLessonDrill,
            lesson,
            characterWpm,
            effectiveWpm,
            check.marks,
            {}};
}

course::CharacterWeights lessonWeights(const progress::ProgressService& service,
                                       const std::string& characters) {
    course::CharacterWeights weights = course::defaultWeights(characters);
    for (const auto& [character, weight] : service.weightsFor(characters)) {
        const auto own = weights.find(character);
        weights[character] = (own == weights.end() ? 1.0 : own->second) * weight;
    }
    return weights;
}

int RecordProgressStore::highestUnlockedLesson() const {
    return service_.lessonProgress().highestUnlocked;
}

std::optional<double> RecordProgressStore::bestScore(int lesson) const {
    return service_.lessonProgress().bestScore(lesson);
}

bool RecordProgressStore::recordScore(int lesson, double accuracyPercent) {
    course::LessonProgress progress = service_.lessonProgress();
    const bool unlocked = progress.record(lesson, accuracyPercent);
    if (const auto best = progress.bestScore(lesson)) {
        service_.storeLessonScore(lesson, *best, progress.highestUnlocked);
    }
    return unlocked;
}

} // namespace tonewick::forms
