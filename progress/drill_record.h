#pragma once

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <optional>
#include <vector>

class QSqlDatabase;

/// @brief The sprint's attempts and the recognition drill's answers, kept beside the checks.
namespace tonewick::progress {

/// @brief One item of a sprint as it was sent and answered.
struct SprintItemRecord {
    QString sent;
    QString typed;
    double wpm = 0.0;
    int replays = 0;
    int points = 0;
};

/// @brief One sprint attempt: what was sent (its kind), its speeds and points, every item.
struct SprintAttemptRecord {
    QDateTime time;
    QString kind;
    double startWpm = 0.0;
    double topWpm = 0.0;
    int points = 0;
    bool fixedSpeed = false;
    int mostReplays = 0;
    bool countsAsBest = false; ///< practice (fixed speed, replays, stopped) is kept apart
    std::vector<SprintItemRecord> items;
};

/// @brief One of the best attempts of a kind.
struct BestSprint {
    QDateTime time;
    int points = 0;
    double topWpm = 0.0;
};

/// @brief The best attempts of each kind kept in view.
inline constexpr int kBestSprintsShown = 10;

/// @brief One answer of the recognition drill: the key first typed (0 for none), its
/// reaction time from the end of the character (none when no key came in the window).
struct RecognitionAnswerRecord {
    QDateTime time;
    char character = 0;
    char typed = 0;
    std::optional<int> reactionMs;
    bool inTime = false;
};

/// @brief One day of recognition: answers, those in time, the median reaction time.
struct RecognitionDay {
    QDate day;
    int answers = 0;
    int inTime = 0;
    std::optional<int> medianMs;
    double inTimePercent() const { return answers == 0 ? 0.0 : 100.0 * inTime / answers; }
};

/// @brief One day of sprints: attempts, the best points and the highest speed reached.
struct SprintDay {
    QDate day;
    int attempts = 0;
    int bestPoints = 0;
    double topWpm = 0.0;
};

bool insertSprintAttempt(QSqlDatabase& db, const SprintAttemptRecord& attempt);
/// @brief The kBestSprintsShown best attempts of @p kind that count as best, most points first.
std::vector<BestSprint> loadBestSprints(QSqlDatabase& db, const QString& kind);
/// @brief Stores @p answer, tied to the check of its character, @p checkId.
bool insertRecognitionAnswer(QSqlDatabase& db, const RecognitionAnswerRecord& answer,
                             qint64 checkId);
/// @brief Each day from @p from to @p to (both included) with answers, in date order.
std::vector<RecognitionDay> loadRecognitionDays(QSqlDatabase& db, const QDate& from,
                                                const QDate& to);
std::vector<SprintDay> loadSprintDays(QSqlDatabase& db, const QDate& from, const QDate& to);

} // namespace tonewick::progress

Q_DECLARE_METATYPE(tonewick::progress::SprintAttemptRecord)
Q_DECLARE_METATYPE(tonewick::progress::RecognitionAnswerRecord)
