#pragma once

#include "progress/character_weights.h"
#include "progress/check_record.h"
#include "progress/lesson_record.h"
#include "progress/pileup_record.h"
#include "progress/record_check.h"
#include "progress/record_figures.h"

#include <QLockFile>
#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tonewick::progress {

/// @brief Why there is no record, or that there is one.
enum class RecordStatus { Closed, Open, CannotOpen, InUse, Damaged };

/// @brief When opening reads the whole file through for damage. Before use, opening a record
/// of years takes seconds. In the background, a file already at the current version is
/// read from at once while checkRecordFile() runs elsewhere, and writes wait in memory for
/// its outcome (checkFinished()); a file that needs a migration is always checked first.
enum class DamageCheck { BeforeUse, InBackground };

/// @brief The record file: one SQLite connection, used from one thread only. Opening takes
/// a lock file beside the database so that a second running Tonewick keeps its hands off,
/// checks the file, and brings its schema up to date. A file that cannot be used is never
/// changed: the record stays closed with one message saying why.
class ProgressRecord {
public:
    ProgressRecord();
    ~ProgressRecord();
    ProgressRecord(const ProgressRecord&) = delete;
    ProgressRecord& operator=(const ProgressRecord&) = delete;

    /// @brief Where the record lives: GenericDataLocation/Tonewick/progress.sqlite.
    static QString defaultPath();

    RecordStatus open(const QString& path, DamageCheck check = DamageCheck::BeforeUse);
    /// @brief Opened with the damage check in the background, and its outcome not yet known.
    bool awaitsCheck() const { return isOpen() && awaitingCheck_; }
    /// @brief The background check's outcome: a damaged file closes the record with its
    /// message and the writes held meanwhile are dropped; otherwise they are made now. A
    /// check that was stopped is run to its end here first when writes are waiting.
    RecordStatus checkFinished(const FileCheck& check);
    const QString& path() const { return path_; }
    /// @brief How many times open() was called: tells the outcome of one opening's check
    /// apart from another's.
    int openings() const { return openings_; }
    /// @brief Closes the database and lets go of the lock.
    void close();
    RecordStatus status() const { return status_; }
    bool isOpen() const { return status_ == RecordStatus::Open; }
    /// @brief The one message the learner sees when the record could not be opened.
    const QString& message() const { return message_; }

    /// @brief How many writes the disk refused (full, read-only, failing) and wait in memory,
    /// in order, for writeUnwritten(); every later write waits behind them.
    std::size_t unwrittenCount() const { return unwritten_.size(); }
    /// @brief Why they wait, as the disk says it ("the disk is full").
    const QString& unwrittenReason() const { return unwrittenReason_; }
    /// @brief Tries the waiting writes again, oldest first; true when none is left. One the
    /// record still refuses once the disk takes writes again is dropped and counted as lost.
    bool writeUnwritten();
    /// @brief How many waiting writes were dropped so.
    int lostWrites() const { return lostWrites_; }

    /// @brief Stores @p check with all its characters in one transaction. Like every write
    /// below: true when the record has it, written or waiting in memory (for the damage check,
    /// or for the disk to take it); false when it is lost (no record, or the record itself
    /// refused it while the disk takes writes).
    bool store(const CheckRecord& check);
    /// @brief Stores @p checks in one transaction: all or none (imports, benchmarks).
    bool storeAll(const std::vector<CheckRecord>& checks);

    /// @brief Stores a sprint attempt with its items in one transaction.
    bool storeSprintAttempt(const SprintAttemptRecord& attempt);
    std::vector<BestSprint> bestSprints(const QString& kind);
    /// @brief Stores a recognition answer and @p check, the check of its character, in one
    /// transaction; the answer refers to the check.
    bool storeRecognitionAnswer(const RecognitionAnswerRecord& answer, const CheckRecord& check);

    /// @brief Stores a pile-up run and, when it logged calls, @p calls (their check) in one
    /// transaction.
    bool storePileUpRun(const PileUpRunRecord& run, const std::optional<CheckRecord>& calls);
    std::vector<BestPileUp> bestPileUps(const QString& contest);
    /// @brief Stores a QSO.
    bool storeQso(const QsoRecord& qso);

    ProgressFigures figures(const ProgressQuery& query);
    /// @brief Error rates over each character's kRecentChecks latest checks; @p characters
    /// empty: every character the record holds.
    ErrorRates recentErrorRates(const std::string& characters = {});
    /// @brief An empty text, or what went wrong.
    QString exportCsv(const ProgressQuery& query, const QString& path,
                      const std::atomic_bool& cancel);

    LessonProgress lessonProgress();
    bool storeLessonScore(int lesson, double percent, int highestUnlocked);
    bool moveLessonProgress(const LessonProgress& fromSettings);

    QSqlDatabase& database() { return db_; }

private:
    RecordStatus fail(RecordStatus status, const QString& message);
    RecordStatus openDatabase(const QString& path, DamageCheck check);
    RecordStatus failDamaged(const QString& detail);
    /// @brief Runs @p write now, or holds it until the background check is done.
    bool write(std::function<bool()> write);
    bool writeNow(std::function<bool()> write);
    bool insert(const CheckRecord& check, qint64* id = nullptr);
    bool insertFist(qint64 checkId, const FistMeasures& fist);
    template <typename Work> bool inTransaction(Work work);

    struct InsertStatements;

    QString connectionName_;
    QSqlDatabase db_;
    std::unique_ptr<InsertStatements> inserts_; ///< prepared once the record is open
    std::unique_ptr<QLockFile> lock_;
    RecordStatus status_ = RecordStatus::Closed;
    QString message_;
    QString path_;
    bool awaitingCheck_ = false;
    int openings_ = 0;
    std::vector<std::function<bool()>> heldWrites_;
    std::deque<std::function<bool()>> unwritten_;
    QString unwrittenReason_;
    int lostWrites_ = 0;
    std::optional<LessonProgress> heldLessonMove_; ///< shown as moved while it is held
};

} // namespace tonewick::progress
