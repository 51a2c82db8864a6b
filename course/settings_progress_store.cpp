#include "course/koch_course.h"
#include "course/lesson_progress_store.h"

#include <QSettings>

namespace tonewick::course {

namespace {

const QString kHighestUnlockedKey = QStringLiteral("lessons/highestUnlocked");

QString bestKey(int lesson) {
    return QStringLiteral("lessons/best/%1").arg(lesson);
}

int readHighestUnlocked(const QSettings& file) {
    bool ok = false;
    const int lesson = file.value(kHighestUnlockedKey).toInt(&ok);
    return ok && isLesson(lesson) ? lesson : 1;
}

std::optional<double> readBest(const QSettings& file, int lesson) {
    bool ok = false;
    const double score = file.value(bestKey(lesson)).toDouble(&ok);
    if (!ok || !(score >= 0.0 && score <= 100.0)) {
        return std::nullopt;
    }
    return score;
}

} // namespace

SettingsProgressStore::SettingsProgressStore(std::shared_ptr<QSettings> file)
    : file_(std::move(file)), progress_(read(*file_)) {}

SettingsProgressStore::~SettingsProgressStore() = default;

bool SettingsProgressStore::recordScore(int lesson, double accuracyPercent) {
    const bool unlocked = progress_.record(lesson, accuracyPercent);
    write(*file_, progress_);
    // Written now rather than at exit, so that a crash keeps the lesson the learner passed.
    file_->sync();
    return unlocked;
}

LessonProgress SettingsProgressStore::read(const QSettings& file) {
    LessonProgress progress;
    progress.highestUnlocked = readHighestUnlocked(file);
    for (int lesson = 1; lesson <= kLessonCount; ++lesson) {
        if (const auto best = readBest(file, lesson)) {
            progress.best[lesson] = *best;
        }
    }
    return progress;
}

void SettingsProgressStore::write(QSettings& file, const LessonProgress& progress) {
    file.setValue(kHighestUnlockedKey, progress.highestUnlocked);
    for (const auto& [lesson, best] : progress.best) {
        file.setValue(bestKey(lesson), best);
    }
}

} // namespace tonewick::course
