#include "forms/lesson_record.h"

#include "progress/progress_service.h"

#include <QDateTime>

#include <algorithm>
#include <cctype>

namespace tonewick::forms {

namespace {

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

progress::CheckMark toRecordMark(course::Mark mark) {
    switch (mark) {
    case course::Mark::Right:
        return progress::CheckMark::Right;
    case course::Mark::Wrong:
        return progress::CheckMark::Wrong;
    case course::Mark::Missed:
        return progress::CheckMark::Missed;
    case course::Mark::Extra:
        break;
    }
    return progress::CheckMark::Extra;
}

} // namespace

progress::CheckRecord lessonCheckRecord(const course::CopyCheck& check, int lesson,
                                        double characterWpm, double effectiveWpm) {
    progress::CheckRecord record{QDateTime::currentDateTime(),
                                 progress::kLessonDrill,
                                 lesson,
                                 characterWpm,
                                 effectiveWpm,
                                 {}};
    for (const course::MarkedChar& marked : check.marks) {
        record.chars.push_back(
            {lower(marked.sent), lower(marked.copied), toRecordMark(marked.mark)});
    }
    return record;
}

course::LessonProgress toCourseProgress(const progress::LessonProgress& progress) {
    course::LessonProgress course;
    course.highestUnlocked = std::max(1, progress.highestUnlocked);
    course.best = progress.bestPercent;
    return course;
}

progress::LessonProgress toRecordProgress(const course::LessonProgress& progress) {
    return {progress.highestUnlocked, progress.best};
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
    return toCourseProgress(service_.lessonProgress()).highestUnlocked;
}

std::optional<double> RecordProgressStore::bestScore(int lesson) const {
    return toCourseProgress(service_.lessonProgress()).bestScore(lesson);
}

bool RecordProgressStore::recordScore(int lesson, double accuracyPercent) {
    course::LessonProgress progress = toCourseProgress(service_.lessonProgress());
    const bool unlocked = progress.record(lesson, accuracyPercent);
    if (const auto best = progress.bestScore(lesson)) {
        service_.storeLessonScore(lesson, *best, progress.highestUnlocked);
    }
    return unlocked;
}

} // namespace tonewick::forms
