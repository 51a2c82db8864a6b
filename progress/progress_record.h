#pragma once

#include "progress/character_weights.h"
#include "progress/check_record.h"
#include "progress/lesson_record.h"
#include "progress/record_figures.h"

#include <QLockFile>
#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace tonewick::progress {

/// @brief Why there is no record, or that there is one.
enum class RecordStatus { Closed, Open, CannotOpen, InUse, Damaged };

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

    RecordStatus open(const QString& path);
    /// @brief Closes the database and lets go of the lock.
    void close();
    RecordStatus status() const { return status_; }
    bool isOpen() const { return status_ == RecordStatus::Open; }
    /// @brief The one message the learner sees when the record could not be opened.
    const QString& message() const { return message_; }

    /// @brief Stores @p check with all its characters in one transaction.
    bool store(const CheckRecord& check);
    /// @brief Stores @p checks in one transaction: all or none (imports, benchmarks).
    bool storeAll(const std::vector<CheckRecord>& checks);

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
    RecordStatus openDatabase(const QString& path);
    std::optional<QString> damage();
    bool insert(const CheckRecord& check);
    template <typename Work> bool inTransaction(Work work);

    struct InsertStatements;

    QString connectionName_;
    QSqlDatabase db_;
    std::unique_ptr<InsertStatements> inserts_; ///< prepared once the record is open
    std::unique_ptr<QLockFile> lock_;
    RecordStatus status_ = RecordStatus::Closed;
    QString message_;
};

} // namespace tonewick::progress
