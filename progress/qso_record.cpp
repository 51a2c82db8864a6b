#include "progress/qso_record.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace tonewick::progress {

namespace {

template <typename T> QVariant orNull(const std::optional<T>& value) {
    return value ? QVariant::fromValue(*value) : QVariant();
}

} // namespace

bool insertQso(QSqlDatabase& db, const QsoRecord& qso) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral(R"(INSERT INTO qsos(time_ms, day, kind, copying, level,
        partner_call, wpm, partner_wpm, complete, learner_overs, sending_percent, fist_score,
        copy_percent, fields_right, fields_checked)
        VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"));
    for (const QVariant& value :
         {QVariant(qso.time.toMSecsSinceEpoch()),
          QVariant(qso.time.toLocalTime().date().toJulianDay()), QVariant(qso.kind),
          QVariant(qso.copying), QVariant(qso.level), QVariant(qso.partnerCall), QVariant(qso.wpm),
          QVariant(qso.partnerWpm), QVariant(qso.complete), QVariant(qso.learnerOvers),
          orNull(qso.sendingPercent), orNull(qso.fistScore), orNull(qso.copyPercent),
          QVariant(qso.fieldsRight), QVariant(qso.fieldsChecked)}) {
        query.addBindValue(value);
    }
    return query.exec();
}

std::vector<QsoDay> loadQsoDays(QSqlDatabase& db, const QDate& from, const QDate& to) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral(R"(SELECT day, COUNT(*), SUM(fields_right), SUM(fields_checked),
        AVG(copy_percent) FROM qsos WHERE day BETWEEN ? AND ? GROUP BY day ORDER BY day)"));
    query.addBindValue(from.toJulianDay());
    query.addBindValue(to.toJulianDay());
    std::vector<QsoDay> days;
    if (query.exec()) {
        while (query.next()) {
            QsoDay day{QDate::fromJulianDay(query.value(0).toLongLong()), query.value(1).toInt(),
                       query.value(2).toInt(), query.value(3).toInt(), std::nullopt};
            if (!query.value(4).isNull()) {
                day.copyPercent = query.value(4).toDouble();
            }
            days.push_back(day);
        }
    }
    return days;
}

} // namespace tonewick::progress
