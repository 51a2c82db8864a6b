#include "progress/pileup_record.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace tonewick::progress {

bool insertPileUpRun(QSqlDatabase& db, const PileUpRunRecord& run) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral(R"(INSERT INTO pileup_runs(time_ms, day, contest, callsign,
        seconds, wpm, activity, raw_qsos, verified_qsos, raw_points, verified_points,
        multipliers, score, counts_as_best) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"));
    for (const QVariant& value :
         {QVariant(run.time.toMSecsSinceEpoch()),
          QVariant(run.time.toLocalTime().date().toJulianDay()), QVariant(run.contest),
          QVariant(run.callsign), QVariant(run.seconds), QVariant(run.wpm), QVariant(run.activity),
          QVariant(run.rawQsos), QVariant(run.verifiedQsos), QVariant(run.rawPoints),
          QVariant(run.verifiedPoints), QVariant(run.multipliers), QVariant(run.score),
          QVariant(run.countsAsBest)}) {
        query.addBindValue(value);
    }
    return query.exec();
}

std::vector<BestPileUp> loadBestPileUps(QSqlDatabase& db, const QString& contest) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral(R"(SELECT time_ms, seconds, verified_qsos, score
        FROM pileup_runs WHERE contest = ? AND counts_as_best <> 0
        ORDER BY score DESC, time_ms LIMIT ?)"));
    query.addBindValue(contest);
    query.addBindValue(kBestPileUpsShown);
    std::vector<BestPileUp> best;
    if (query.exec()) {
        while (query.next()) {
            best.push_back({QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong()),
                            query.value(1).toInt(), query.value(2).toInt(),
                            query.value(3).toLongLong()});
        }
    }
    return best;
}

} // namespace tonewick::progress
