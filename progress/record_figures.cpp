#include "progress/record_figures.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace tonewick::progress {

namespace {

// The condition every figure shares; :from, :to and :drill are bound by bindRange.
const char* const kRange =
    "day BETWEEN :from AND :to AND (IFNULL(:drill, '') = '' OR drill = :drill)";

QSqlQuery prepared(QSqlDatabase& db, const QString& sql, const ProgressQuery& range) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(sql.arg(QString::fromLatin1(kRange)));
    query.bindValue(QStringLiteral(":from"), range.from.toJulianDay());
    query.bindValue(QStringLiteral(":to"), range.to.toJulianDay());
    query.bindValue(QStringLiteral(":drill"), range.drill);
    query.exec();
    return query;
}

char byteAt(const QSqlQuery& query, int column) {
    return static_cast<char>(query.value(column).toInt());
}

std::vector<CharacterAccuracy> loadCharacters(QSqlDatabase& db, const ProgressQuery& range) {
    auto query = prepared(db, QStringLiteral(R"(
        SELECT sent, SUM(CASE WHEN copied = sent THEN count ELSE 0 END) AS correct,
               SUM(count) AS total
        FROM daily_counts WHERE %1 AND sent <> 0
        GROUP BY sent ORDER BY CAST(correct AS REAL) / total, sent)"),
                          range);
    std::vector<CharacterAccuracy> characters;
    while (query.next()) {
        characters.push_back({byteAt(query, 0), query.value(1).toInt(), query.value(2).toInt()});
    }
    return characters;
}

std::vector<Confusion> loadConfusions(QSqlDatabase& db, const ProgressQuery& range) {
    auto query = prepared(db,
                          QStringLiteral(R"(
        WITH pairs AS (SELECT sent, copied, SUM(count) AS n FROM daily_counts
                       WHERE %1 AND sent <> 0 GROUP BY sent, copied),
             totals AS (SELECT sent, SUM(n) AS total FROM pairs GROUP BY sent)
        SELECT pairs.sent, pairs.copied, pairs.n, totals.total
        FROM pairs JOIN totals USING (sent)
        WHERE pairs.copied <> 0 AND pairs.copied <> pairs.sent
        ORDER BY pairs.n DESC, pairs.sent, pairs.copied LIMIT )") +
                              QString::number(kConfusionsShown),
                          range);
    std::vector<Confusion> confusions;
    while (query.next()) {
        confusions.push_back(
            {byteAt(query, 0), byteAt(query, 1), query.value(2).toInt(), query.value(3).toInt()});
    }
    return confusions;
}

std::vector<DayFigures> loadDays(QSqlDatabase& db, const ProgressQuery& range) {
    auto query = prepared(db, QStringLiteral(R"(
        SELECT day, SUM(CASE WHEN copied = sent THEN count ELSE 0 END), SUM(count)
        FROM daily_counts WHERE %1 AND sent <> 0
        GROUP BY day ORDER BY day)"),
                          range);
    std::vector<DayFigures> days;
    while (query.next()) {
        days.push_back({QDate::fromJulianDay(query.value(0).toLongLong()), query.value(1).toInt(),
                        query.value(2).toInt()});
    }
    return days;
}

} // namespace

ProgressFigures loadFigures(QSqlDatabase& db, const ProgressQuery& query) {
    return {loadCharacters(db, query), loadConfusions(db, query), loadDays(db, query)};
}

QString displayCharacter(char c) {
    return QString(QChar::fromLatin1(c)).toUpper();
}

QString describeConfusion(const Confusion& confusion) {
    return QStringLiteral("%1 copied as %2: %3 of %4")
        .arg(displayCharacter(confusion.sent), displayCharacter(confusion.copied))
        .arg(confusion.count)
        .arg(confusion.sentCount);
}

} // namespace tonewick::progress
