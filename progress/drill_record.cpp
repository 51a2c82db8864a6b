#include "progress/drill_record.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <map>

namespace tonewick::progress {

namespace {

qint64 dayOf(const QDateTime& time) {
    return time.toLocalTime().date().toJulianDay();
}

bool bindAndRun(QSqlQuery& query, std::initializer_list<QVariant> values) {
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    return query.exec();
}

std::optional<int> median(std::vector<int> times) {
    if (times.empty()) {
        return std::nullopt;
    }
    std::ranges::sort(times);
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

} // namespace

bool insertSprintAttempt(QSqlDatabase& db, const SprintAttemptRecord& attempt) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral(R"(INSERT INTO sprint_attempts(time_ms, day, kind, start_wpm,
        top_wpm, points, items, fixed_speed, most_replays, counts_as_best)
        VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"));
    if (!bindAndRun(query, {attempt.time.toMSecsSinceEpoch(), dayOf(attempt.time), attempt.kind,
                            attempt.startWpm, attempt.topWpm, attempt.points,
                            static_cast<int>(attempt.items.size()), attempt.fixedSpeed,
                            attempt.mostReplays, attempt.countsAsBest})) {
        return false;
    }
    const qint64 id = query.lastInsertId().toLongLong();
    QSqlQuery item(db);
    item.prepare(QStringLiteral(R"(INSERT INTO sprint_items(attempt_id, position, sent, typed,
        wpm, replays, points) VALUES(?, ?, ?, ?, ?, ?, ?))"));
    for (std::size_t i = 0; i < attempt.items.size(); ++i) {
        const SprintItemRecord& it = attempt.items[i];
        if (!bindAndRun(item, {id, static_cast<qint64>(i), it.sent, it.typed, it.wpm, it.replays,
                               it.points})) {
            return false;
        }
    }
    return true;
}

std::vector<BestSprint> loadBestSprints(QSqlDatabase& db, const QString& kind) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral(R"(SELECT time_ms, points, top_wpm FROM sprint_attempts
        WHERE kind = ? AND counts_as_best <> 0 ORDER BY points DESC, time_ms LIMIT ?)"));
    query.addBindValue(kind);
    query.addBindValue(kBestSprintsShown);
    std::vector<BestSprint> best;
    if (query.exec()) {
        while (query.next()) {
            best.push_back({QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong()),
                            query.value(1).toInt(), query.value(2).toDouble()});
        }
    }
    return best;
}

bool insertRecognitionAnswer(QSqlDatabase& db, const RecognitionAnswerRecord& answer,
                             qint64 checkId) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral(R"(INSERT INTO recognition_answers(time_ms, day, character,
        typed, reaction_ms, in_time, check_id) VALUES(?, ?, ?, ?, ?, ?, ?))"));
    return bindAndRun(query, {answer.time.toMSecsSinceEpoch(), dayOf(answer.time),
                              static_cast<int>(static_cast<unsigned char>(answer.character)),
                              static_cast<int>(static_cast<unsigned char>(answer.typed)),
                              answer.reactionMs ? QVariant(*answer.reactionMs) : QVariant(),
                              answer.inTime, checkId});
}

std::vector<RecognitionDay> loadRecognitionDays(QSqlDatabase& db, const QDate& from,
                                                const QDate& to) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral(R"(SELECT day, in_time, reaction_ms FROM recognition_answers
        WHERE day BETWEEN ? AND ? ORDER BY day)"));
    query.addBindValue(from.toJulianDay());
    query.addBindValue(to.toJulianDay());
    std::map<qint64, RecognitionDay> days;
    std::map<qint64, std::vector<int>> times;
    if (query.exec()) {
        while (query.next()) {
            const qint64 day = query.value(0).toLongLong();
            RecognitionDay& figures = days[day];
            figures.day = QDate::fromJulianDay(day);
            ++figures.answers;
            figures.inTime += query.value(1).toBool() ? 1 : 0;
            if (!query.value(2).isNull()) {
                times[day].push_back(query.value(2).toInt());
            }
        }
    }
    std::vector<RecognitionDay> result;
    for (auto& [day, figures] : days) {
        figures.medianMs = median(times[day]);
        result.push_back(figures);
    }
    return result;
}

std::vector<SprintDay> loadSprintDays(QSqlDatabase& db, const QDate& from, const QDate& to) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral(R"(SELECT day, COUNT(*), MAX(points), MAX(top_wpm)
        FROM sprint_attempts WHERE day BETWEEN ? AND ? GROUP BY day ORDER BY day)"));
    query.addBindValue(from.toJulianDay());
    query.addBindValue(to.toJulianDay());
    std::vector<SprintDay> days;
    if (query.exec()) {
        while (query.next()) {
            days.push_back({QDate::fromJulianDay(query.value(0).toLongLong()),
                            query.value(1).toInt(), query.value(2).toInt(),
                            query.value(3).toDouble()});
        }
    }
    return days;
}

} // namespace tonewick::progress
