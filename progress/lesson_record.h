#pragma once

#include "course/lesson_progress.h"

#include <QMetaType>

class QSqlDatabase;

namespace tonewick::progress {

using course::LessonProgress;

/// @brief The lesson progress kept in the record (lesson 1 unlocked when none is kept).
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

Q_DECLARE_METATYPE(tonewick::course::LessonProgress)
