#include "progress/record_figures.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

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

// How often each character was sent comes from the characters' figures, not from SQL a
// second time.
std::vector<Confusion> loadConfusions(QSqlDatabase& db, const ProgressQuery& range,
                                      const std::vector<CharacterAccuracy>& characters) {
    auto query = prepared(db,
                          QStringLiteral(R"(
        SELECT sent, copied, SUM(count) AS n FROM daily_counts
        WHERE %1 AND sent <> 0 AND copied <> 0 AND copied <> sent
        GROUP BY sent, copied ORDER BY n DESC, sent, copied LIMIT )") +
                              QString::number(kConfusionsShown),
                          range);
    std::vector<Confusion> confusions;
    while (query.next()) {
        const char sent = byteAt(query, 0);
        const auto total = std::find_if(characters.begin(), characters.end(),
                                        [sent](const auto& c) { return c.character == sent; });
        confusions.push_back({sent, byteAt(query, 1), query.value(2).toInt(),
                              total == characters.end() ? 0 : total->sent});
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
    ProgressFigures figures;
    figures.characters = loadCharacters(db, query);
    figures.confusions = loadConfusions(db, query, figures.characters);
    figures.days = loadDays(db, query);
    return figures;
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
