#pragma once

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <optional>
#include <vector>

class QSqlDatabase;

/// @brief The QSOs made with a partner or copied, kept beside the checks.
namespace tonewick::progress {

/// @brief The drill name QSOs go under in the Progress window.
inline const QString kQsoDrill = QStringLiteral("qso");

/// @brief One QSO: what kind, with whom, how it went.
struct QsoRecord {
    QDateTime time;
    QString kind;         ///< the kinds file's id: "ragchew"
    bool copying = false; ///< a QSO to copy, both sides generated
    int level = 1;
    QString partnerCall;
    double wpm = 0.0;        ///< the learner's sending (a QSO to copy: the speed chosen)
    double partnerWpm = 0.0; ///< the partner's, as it began
    bool complete = false;   ///< the partner came to its last over
    int learnerOvers = 0;
    std::optional<double> sendingPercent; ///< the partner's copy of what the learner meant
    std::optional<int> fistScore;         ///< of the learner's keyed overs
    std::optional<double> copyPercent;    ///< the learner's copy of the partner's overs
    int fieldsRight = 0;                  ///< of the learner's log
    int fieldsChecked = 0;
};

/// @brief One day of QSOs: how many, the log's fields right of those checked, the copies'
/// mean score.
struct QsoDay {
    QDate day;
    int qsos = 0;
    int fieldsRight = 0;
    int fieldsChecked = 0;
    std::optional<double> copyPercent;
    std::optional<double> fieldsPercent() const {
        return fieldsChecked == 0 ? std::nullopt
                                  : std::optional(100.0 * fieldsRight / fieldsChecked);
    }
};

bool insertQso(QSqlDatabase& db, const QsoRecord& qso);
/// @brief Each day from @p from to @p to (both included) with QSOs, in date order.
std::vector<QsoDay> loadQsoDays(QSqlDatabase& db, const QDate& from, const QDate& to);

} // namespace tonewick::progress

Q_DECLARE_METATYPE(tonewick::progress::QsoRecord)
