#pragma once

#include "progress/character_weights.h"
#include "progress/check_record.h"
#include "progress/lesson_record.h"
#include "progress/pileup_record.h"
#include "progress/record_figures.h"

#include <QObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace tonewick::progress {

class ProgressRecord;

/// @brief The GUI thread's handle on the record, which lives on a thread of its own. Every
/// call is queued to that thread and returns at once; results come back as signals on the
/// handle's thread. The error rates the drills weigh by are kept here as a copy, refreshed
/// after every stored check, so a draw never waits on the database.
class ProgressService : public QObject {
    Q_OBJECT
public:
    explicit ProgressService(QObject* parent = nullptr);
    /// @brief Ends an export, lets the record finish what it is writing, and closes it.
    ~ProgressService() override;

    /// @brief Opens the record at @p path (default: ProgressRecord::defaultPath()); answers
    /// with opened() or unavailable(). The file is read through for damage on a thread of
    /// its own meanwhile, so that the figures of a record of years come at once; damage
    /// found then is reported by unavailable() after opened().
    void open(const QString& path = {});
    /// @brief True after opened(), false before and after unavailable().
    bool isAvailable() const { return available_; }
    /// @brief Why there is no record; empty while it opens or when it is open.
    const QString& unavailableMessage() const { return unavailableMessage_; }

    void storeCheck(const CheckRecord& check) { storeCheckFrom(check, nullptr); }
    /// @brief Stores @p check; @p origin, the window that made it, is named when the write is
    /// held or lost (writesHeld(), writeLost()). So with every store "From" below.
    void storeCheckFrom(const CheckRecord& check, QObject* origin);
    /// @brief Stores @p attempt; the best attempts of its kind follow (bestSprintsLoaded).
    void storeSprintAttempt(const SprintAttemptRecord& attempt) {
        storeSprintAttemptFrom(attempt, nullptr);
    }
    void storeSprintAttemptFrom(const SprintAttemptRecord& attempt, QObject* origin);
    void requestBestSprints(const QString& kind);
    /// @brief Stores a recognition answer with @p check, the check of its character; both
    /// recognitionAnswerStored() and checkStored() follow.
    void storeRecognitionAnswer(const RecognitionAnswerRecord& answer, const CheckRecord& check) {
        storeRecognitionAnswerFrom(answer, check, nullptr);
    }
    void storeRecognitionAnswerFrom(const RecognitionAnswerRecord& answer, const CheckRecord& check,
                                    QObject* origin);

    /// @brief Stores a pile-up run with the check of the calls it logged (none when it logged
    /// none); the best runs of its contest follow (bestPileUpsLoaded), the calls' error rates
    /// too.
    void storePileUpRunFrom(const PileUpRunRecord& run, const std::optional<CheckRecord>& calls,
                            QObject* origin);
    void requestBestPileUps(const QString& contest);
    /// @brief Stores a QSO; qsoStored() follows.
    void storeQsoFrom(const QsoRecord& qso, QObject* origin);

    /// @brief How often writes the disk refused are tried again.
    static constexpr int kRetryMs = 5000;
    void requestFigures(const ProgressQuery& query);
    void exportCsv(const ProgressQuery& query, const QString& path);

    /// @brief Lesson progress as the record holds it (a copy, loaded at opening and kept up
    /// to date with every score stored through this handle).
    const LessonProgress& lessonProgress() const { return lessonProgress_; }
    void storeLessonScore(int lesson, double percent, int highestUnlocked);
    /// @brief Moves lesson progress kept in the settings into the record, once ever.
    void moveLessonProgress(const LessonProgress& fromSettings);

    /// @brief The latest error rates (a copy; empty without a record).
    const ErrorRates& errorRates() const { return errorRates_; }
    /// @brief The draw weights of @p characters by their recent error rates.
    CharacterWeights weightsFor(const std::string& characters) const;

signals:
    void opened();
    void unavailable(const QString& message);
    void checkStored(bool ok);
    void sprintStored(bool ok);
    void bestSprintsLoaded(const QString& kind,
                           const std::vector<tonewick::progress::BestSprint>& best);
    void recognitionAnswerStored(bool ok);
    void pileUpRunStored(bool ok);
    void bestPileUpsLoaded(const QString& contest,
                           const std::vector<tonewick::progress::BestPileUp>& best);
    void qsoStored(bool ok);
    void figuresLoaded(const tonewick::progress::ProgressFigures& figures);
    void exportFinished(bool ok, const QString& message);
    void lessonProgressChanged();
    /// @brief The move asked of moveLessonProgress() is done (or there is no record).
    void lessonProgressMoved();
    void errorRatesChanged();
    /// @brief The disk refused a write @p origin made (null: none known): @p message says why,
    /// and that it waits in memory with whatever follows until the disk takes it. Once, until
    /// heldWritesStored().
    void writesHeld(const QString& message, QObject* origin);
    /// @brief Every write that waited is in the record now.
    void heldWritesStored();
    /// @brief A write @p origin made is lost, as @p message says.
    void writeLost(const QString& message, QObject* origin);

private:
    template <typename Work> void post(Work work);
    void reportOpened(bool ok, const QString& message, const LessonProgress& lessons,
                      const ErrorRates& rates);
    void startDamageCheck(const QString& path, int opening);
    void reportDamage(const QString& message);
    void updateRates(const ErrorRates& rates);
    void mergeLessonProgress(const LessonProgress& progress);
    bool write(const std::shared_ptr<ProgressRecord>& record, const std::function<bool()>& store,
               const QPointer<QObject>& origin);
    void takeWriteReport(bool lost, std::size_t waiting, const QString& reason, const QString& path,
                         const QPointer<QObject>& origin);
    void retryLater(const std::shared_ptr<ProgressRecord>& record);

    QThread thread_;
    QObject* worker_; ///< lives on thread_; the record is used only from there
    std::shared_ptr<ProgressRecord> record_;
    std::shared_ptr<std::atomic_bool> cancelExport_;
    std::atomic_bool cancelCheck_{false};
    std::thread checker_;   ///< reads the file through for damage, only reads
    bool retryDue_ = false; ///< on the record's thread only: a retry of held writes is due
    bool toldHeld_ = false;
    bool available_ = false;
    QString unavailableMessage_;
    LessonProgress lessonProgress_;
    ErrorRates errorRates_;
};

} // namespace tonewick::progress
