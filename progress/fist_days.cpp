#include "progress/fist_days.h"

#include <QSqlQuery>
#include <QVariant>

namespace tonewick::progress {

std::vector<FistDay> loadFistDays(QSqlDatabase& db, const QDate& from, const QDate& to) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A measure of 0 is one the check could not take (a text of one word has no word space).
    query.prepare(QStringLiteral(R"(
        SELECT checks.day, COUNT(*), AVG(f.score), AVG(f.wpm), AVG(NULLIF(f.element_gap, 0)),
               AVG(NULLIF(f.character_gap, 0)), AVG(NULLIF(f.word_gap, 0))
        FROM fist_measures AS f JOIN checks ON checks.id = f.check_id
        WHERE checks.day BETWEEN ? AND ? AND f.wpm > 0
        GROUP BY checks.day ORDER BY checks.day)"));
    query.addBindValue(from.toJulianDay());
    query.addBindValue(to.toJulianDay());
    std::vector<FistDay> days;
    if (query.exec()) {
        while (query.next()) {
            days.push_back({QDate::fromJulianDay(query.value(0).toLongLong()),
                            query.value(1).toInt(), query.value(2).toDouble(),
                            query.value(3).toDouble(), query.value(4).toDouble(),
                            query.value(5).toDouble(), query.value(6).toDouble()});
        }
    }
    return days;
}

} // namespace tonewick::progress
