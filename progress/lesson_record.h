#pragma once

#include <QMetaType>

#include <map>

class QSqlDatabase;

namespace tonewick::progress {

/// @brief How far the learner got in the lessons.
struct LessonProgress {
    int highestUnlocked = 0;           ///< 0: nothing recorded
    std::map<int, double> bestPercent; ///< best score per lesson, 0 to 100

    bool operator==(const LessonProgress&) const = default;
};

/// @brief The better of each: every lesson's best score and the highest lesson unlocked.
LessonProgress merged(LessonProgress progress, const LessonProgress& other);

/// @brief The lesson progress kept in the record.
LessonProgress loadLessonProgress(QSqlDatabase& db);

/// @brief Keeps @p percent for @p lesson when it beats the best so far, and @p
/// highestUnlocked when it is higher than the one kept; one transaction.
bool storeLessonScore(QSqlDatabase& db, int lesson, double percent, int highestUnlocked);

/// @brief True once lesson progress was moved from the settings into the record.
bool lessonProgressMoved(QSqlDatabase& db);

/// @brief Moves @p fromSettings into the record, once: merged with what the record holds
/// (the better of each), and marked as moved in the same transaction. Does nothing when
/// moved before.
bool moveLessonProgress(QSqlDatabase& db, const LessonProgress& fromSettings);

} // namespace tonewick::progress

Q_DECLARE_METATYPE(tonewick::progress::LessonProgress)
