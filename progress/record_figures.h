#pragma once

#include "copy/copy_check.h"
#include "progress/drill_record.h"
#include "progress/fist_days.h"
#include "progress/qso_record.h"

#include <QDate>
#include <QMetaType>
#include <QString>

#include <vector>

class QSqlDatabase;

namespace tonewick::progress {

/// @brief What the learner chose to look at: a range of days (both included) and a drill
/// (empty: every drill).
struct ProgressQuery {
    QDate from;
    QDate to;
    QString drill;
};

/// @brief How often one character was copied right.
struct CharacterAccuracy {
    char character = 0;
    int right = 0;
    int sent = 0;
    double percent() const { return sent == 0 ? 0.0 : 100.0 * right / sent; }
};

/// @brief A character copied as another, and how often, of all the times it was sent.
struct Confusion {
    char sent = 0;
    char copied = 0;
    int count = 0;
    int sentCount = 0;
};

/// @brief One day's practice: characters sent, those copied right and the extra ones copied.
struct DayFigures {
    QDate day;
    int right = 0;
    int sent = 0;
    int extra = 0;
    /// @brief The day's score as each check showed its own (copy::accuracyPercent).
    double percent() const { return copy::accuracyPercent(right, sent, extra); }
};

/// @brief Everything the Progress window shows for one query.
struct ProgressFigures {
    ProgressQuery query;                         ///< what the figures are of
    std::vector<CharacterAccuracy> characters;   ///< weakest first
    std::vector<Confusion> confusions;           ///< most frequent first
    std::vector<DayFigures> days;                ///< in date order
    std::vector<SprintDay> sprintDays;           ///< for every drill or the sprint's
    std::vector<RecognitionDay> recognitionDays; ///< for every drill or recognition's
    std::vector<FistDay> fistDays;               ///< for every drill or sending's
    std::vector<QsoDay> qsoDays;                 ///< for every drill or the QSOs'
};

/// @brief A month as the record numbers it: year × 12 + month − 1.
int monthNumber(const QDate& date);

/// @brief How many confusions the window lists.
inline constexpr int kConfusionsShown = 10;

/// @brief The figures for @p query, summed in SQL from the daily summary. Characters with
/// the same accuracy come in character order; so do confusions of the same count.
ProgressFigures loadFigures(QSqlDatabase& db, const ProgressQuery& query);

/// @brief "H copied as 5: 12 of 40": the character as the learner reads it, in capitals.
QString describeConfusion(const Confusion& confusion);

/// @brief A character as the learner reads it: letters in capitals.
QString displayCharacter(char c);

} // namespace tonewick::progress

Q_DECLARE_METATYPE(tonewick::progress::ProgressFigures)
