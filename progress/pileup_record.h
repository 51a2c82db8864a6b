#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <vector>

class QSqlDatabase;

/// @brief The pile-up's runs, kept beside the checks: each run's contest and score, so that
/// the best runs of a contest can be listed.
namespace tonewick::progress {

/// @brief One run as its log check scored it.
struct PileUpRunRecord {
    QDateTime time;  ///< when it started
    QString contest; ///< the contest's id ("cqww")
    QString callsign;
    int seconds = 0; ///< how long it ran
    int wpm = 0;
    int activity = 0;
    int rawQsos = 0;
    int verifiedQsos = 0;
    int rawPoints = 0;
    int verifiedPoints = 0;
    int multipliers = 0;
    qint64 score = 0;
    bool countsAsBest = false; ///< ran its whole length; a run stopped early is practice
};

/// @brief One of the best runs of a contest.
struct BestPileUp {
    QDateTime time;
    int seconds = 0;
    int verifiedQsos = 0;
    qint64 score = 0;
};

/// @brief The best runs of each contest kept in view.
inline constexpr int kBestPileUpsShown = 10;

/// @brief The drill name the calls a run logged are checked under.
inline const QString kPileUpDrill = QStringLiteral("pileup");

bool insertPileUpRun(QSqlDatabase& db, const PileUpRunRecord& run);
/// @brief The kBestPileUpsShown best runs of @p contest that count as best: the highest score
/// first, then the earliest.
std::vector<BestPileUp> loadBestPileUps(QSqlDatabase& db, const QString& contest);

} // namespace tonewick::progress

Q_DECLARE_METATYPE(tonewick::progress::PileUpRunRecord)
