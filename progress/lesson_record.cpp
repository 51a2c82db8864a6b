#include "progress/lesson_record.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace tonewick::progress {

namespace {

const QString kHighestUnlocked = QStringLiteral("highest_unlocked_lesson");
const QString kMovedFromSettings = QStringLiteral("lessons_moved_from_settings");

bool keepBestScore(QSqlDatabase& db, int lesson, double percent) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral(R"(
        INSERT INTO lesson_scores(lesson, best_percent) VALUES(:lesson, :percent)
        ON CONFLICT(lesson) DO UPDATE SET best_percent = MAX(best_percent, excluded.best_percent))"));
    query.bindValue(QStringLiteral(":lesson"), lesson);
    query.bindValue(QStringLiteral(":percent"), percent);
    return query.exec();
}

bool keepHighestFact(QSqlDatabase& db, const QString& name, int value) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral(R"(
        INSERT INTO record_facts(name, value) VALUES(:name, :value)
        ON CONFLICT(name) DO UPDATE SET value = MAX(value, excluded.value))"));
    query.bindValue(QStringLiteral(":name"), name);
    query.bindValue(QStringLiteral(":value"), value);
    return query.exec();
}

int fact(QSqlDatabase& db, const QString& name) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT value FROM record_facts WHERE name = :name"));
    query.bindValue(QStringLiteral(":name"), name);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

template <typename Work> bool inTransaction(QSqlDatabase& db, Work work) {
    if (!db.transaction()) {
        return false;
    }
    if (!work() || !db.commit()) {
        db.rollback();
        return false;
    }
    return true;
}

} // namespace

LessonProgress loadLessonProgress(QSqlDatabase& db) {
    LessonProgress progress;
    progress.highestUnlocked = std::max(progress.highestUnlocked, fact(db, kHighestUnlocked));
    QSqlQuery query(db);
    query.exec(QStringLiteral("SELECT lesson, best_percent FROM lesson_scores"));
    while (query.next()) {
        progress.best[query.value(0).toInt()] = query.value(1).toDouble();
    }
    return progress;
}

bool storeLessonScore(QSqlDatabase& db, int lesson, double percent, int highestUnlocked) {
    return inTransaction(db, [&] {
        return keepBestScore(db, lesson, percent) &&
               keepHighestFact(db, kHighestUnlocked, highestUnlocked);
    });
}

bool lessonProgressMoved(QSqlDatabase& db) {
    return fact(db, kMovedFromSettings) != 0;
}

bool moveLessonProgress(QSqlDatabase& db, const LessonProgress& fromSettings) {
    if (lessonProgressMoved(db)) {
        return true;
    }
    return inTransaction(db, [&] {
        for (const auto& [lesson, percent] : fromSettings.best) {
            if (!keepBestScore(db, lesson, percent)) {
                return false;
            }
        }
        return keepHighestFact(db, kHighestUnlocked, fromSettings.highestUnlocked) &&
               keepHighestFact(db, kMovedFromSettings, 1);
    });
}

} // namespace tonewick::progress
