#include "progress/progress_record.h"

#include "l10n/write_words.h"
#include "progress/progress_words.h"

#include "progress/record_export.h"
#include "progress/record_schema.h"
#include "storage/write_probe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace tonewick::progress {

namespace {

// A write of a few checks takes some pages of the log; the disk is asked for as much room.
constexpr std::size_t kProbeBytes = std::size_t{64} << 10;

int byteValue(char c) {
    return static_cast<unsigned char>(c);
}

QString notOpened(const QString& path, const QString& reason) {
    //: %1 is the record's file, %2 why it cannot be opened
    return RecordWords::tr("The progress record %1 cannot be opened: %2. Tonewick runs on "
                           "without keeping a record.")
        .arg(QDir::toNativeSeparators(path), reason);
}

// What the disk says when a file in @p folder cannot be written; 0 when it takes writes.
int folderProblem(const QString& folder) {
    return storage::writeProblem(QFile::encodeName(folder).toStdString(), kProbeBytes);
}

// The lock file says only that it could not be made; the disk is asked why.
QString whyFolderNotWritten(const QString& folder) {
    const int problem = folderProblem(folder);
    if (problem == 0 || problem == EACCES || problem == EPERM) {
        //: the middle of a sentence: why the record cannot be opened
        return RecordWords::tr("its folder cannot be written to");
    }
    return l10n::writeProblemText(problem);
}

bool execAll(QSqlQuery& query, std::initializer_list<const char*> statements) {
    for (const char* statement : statements) {
        if (!query.exec(QString::fromLatin1(statement))) {
            return false;
        }
    }
    return true;
}

} // namespace

// A check is stored by the same statements every time; preparing them once saves
// most of the work of storing a short check.
struct ProgressRecord::InsertStatements {
    explicit InsertStatements(const QSqlDatabase& db)
        : check(db), fist(db), mark(db), count(db), monthly(db), yearly(db), totals(db) {
        check.prepare(QStringLiteral(R"(
            INSERT INTO checks(time_ms, day, drill, lesson, character_wpm, effective_wpm)
            VALUES(?, ?, ?, ?, ?, ?))"));
        fist.prepare(QStringLiteral(R"(
            INSERT INTO fist_measures(check_id, wpm, dah_ratio, weight, element_gap,
                character_gap, word_gap, dit_cv, dah_cv, element_gap_cv, character_gap_cv,
                word_gap_cv, score)
            VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"));
        mark.prepare(QStringLiteral("INSERT INTO marks(check_id, position, sent, copied, mark) "
                                    "VALUES(?, ?, ?, ?, ?)"));
        count.prepare(QStringLiteral(R"(
            INSERT INTO daily_counts(day, drill, sent, copied, count) VALUES(?, ?, ?, ?, 1)
            ON CONFLICT(day, drill, sent, copied) DO UPDATE SET count = count + 1)"));
        monthly.prepare(QStringLiteral(R"(
            INSERT INTO monthly_counts(month, drill, sent, copied, count) VALUES(?, ?, ?, ?, 1)
            ON CONFLICT(month, drill, sent, copied) DO UPDATE SET count = count + 1)"));
        yearly.prepare(QStringLiteral(R"(
            INSERT INTO yearly_counts(year, drill, sent, copied, count) VALUES(?, ?, ?, ?, 1)
            ON CONFLICT(year, drill, sent, copied) DO UPDATE SET count = count + 1)"));
        totals.prepare(QStringLiteral(R"(
            INSERT INTO daily_totals(day, drill, right_count, sent_count, extra_count)
            VALUES(?, ?, ?, ?, ?)
            ON CONFLICT(day, drill) DO UPDATE SET right_count = right_count + excluded.right_count,
                                                  sent_count = sent_count + excluded.sent_count,
                                                  extra_count = extra_count + excluded.extra_count)"));
    }
    QSqlQuery check;
    QSqlQuery fist;
    QSqlQuery mark;
    QSqlQuery count;
    QSqlQuery monthly;
    QSqlQuery yearly;
    QSqlQuery totals;
};

ProgressRecord::ProgressRecord()
    : connectionName_(QStringLiteral("progress-") + QUuid::createUuid().toString()) {}

ProgressRecord::~ProgressRecord() {
    close();
}

QString ProgressRecord::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Tonewick/progress.sqlite");
}

RecordStatus ProgressRecord::fail(RecordStatus status, const QString& message) {
    close();
    status_ = status;
    message_ = message;
    return status;
}

void ProgressRecord::close() {
    heldWrites_.clear();
    unwritten_.clear();
    heldLessonMove_.reset();
    awaitingCheck_ = false;
    inserts_.reset();
    if (db_.isValid()) {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
    }
    lock_.reset();
    status_ = RecordStatus::Closed;
}

RecordStatus ProgressRecord::open(const QString& path, DamageCheck check) {
    close();
    message_.clear();
    path_ = path;
    ++openings_;
    const QFileInfo file(path);
    if (!QDir().mkpath(file.absolutePath())) {
        return fail(RecordStatus::CannotOpen,
                    //: the middle of a sentence: why the record cannot be opened
                    notOpened(path, RecordWords::tr("its folder cannot be made")));
    }
    lock_ = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    // A lock left by a Tonewick that was killed names a process that no longer runs, and
    // QLockFile takes it over.
    if (!lock_->tryLock(0)) {
        if (lock_->error() == QLockFile::LockFailedError) {
            return fail(RecordStatus::InUse,
                        RecordWords::tr("The progress record %1 is in use by another running "
                                        "Tonewick. Tonewick runs on without keeping a record.")
                            .arg(QDir::toNativeSeparators(path)));
        }
        return fail(RecordStatus::CannotOpen,
                    notOpened(path, whyFolderNotWritten(file.absolutePath())));
    }
    if (file.exists() && !file.isWritable()) {
        //: the middle of a sentence: why the record cannot be opened
        return fail(RecordStatus::CannotOpen, notOpened(path, RecordWords::tr("it is read-only")));
    }
    return openDatabase(path, check);
}

RecordStatus ProgressRecord::failDamaged(const QString& detail) {
    return fail(RecordStatus::Damaged,
                //: %2 is what the database's own check says of the damage, in English
                RecordWords::tr("The progress record %1 is damaged (%2). Tonewick leaves the "
                                "file as it is. Tonewick runs on without keeping a record.")
                    .arg(QDir::toNativeSeparators(path_), detail));
}

RecordStatus ProgressRecord::openDatabase(const QString& path, DamageCheck check) {
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db_.setDatabaseName(path);
    if (!db_.open()) {
        return fail(RecordStatus::CannotOpen, notOpened(path, db_.lastError().text()));
    }
    // A file whose header can't be read (-1), or that is about to be migrated, is checked
    // before anything is written to it.
    const int version = schemaVersion(db_);
    awaitingCheck_ = check == DamageCheck::InBackground && version == kSchemaVersion;
    if (!awaitingCheck_) {
        const std::atomic_bool never{false};
        if (const FileCheck found = checkRecordFile(path, never);
            found.outcome == FileCheck::Outcome::Damaged) {
            return failDamaged(found.detail);
        }
    }
    // A later Tonewick's file is left exactly as it is.
    if (version > kSchemaVersion) {
        return fail(RecordStatus::CannotOpen,
                    //: the middle of a sentence: why the record cannot be opened
                    notOpened(path, RecordWords::tr("it was written by a later Tonewick (record "
                                                    "version %1)")
                                        .arg(version)));
    }
    QSqlQuery query(db_);
    // Write-ahead logging with a full sync on every commit: a kill or a power cut loses at
    // most the check being written and never damages the file.
    if (!execAll(query, {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL"})) {
        return fail(RecordStatus::CannotOpen, notOpened(path, query.lastError().text()));
    }
    if (const QString error = migrateSchema(db_); !error.isEmpty()) {
        return fail(RecordStatus::CannotOpen, notOpened(path, error));
    }
    inserts_ = std::make_unique<InsertStatements>(db_);
    status_ = RecordStatus::Open;
    return status_;
}

RecordStatus ProgressRecord::checkFinished(const FileCheck& check) {
    if (!awaitsCheck()) {
        return status_;
    }
    // A check stopped early (at exit) with writes waiting is finished here: they are kept,
    // but never written into a damaged file.
    FileCheck found = check;
    if (found.outcome == FileCheck::Outcome::Interrupted && !heldWrites_.empty()) {
        const std::atomic_bool never{false};
        found = checkRecordFile(path_, never);
    }
    awaitingCheck_ = false;
    if (found.outcome == FileCheck::Outcome::Damaged) {
        return failDamaged(found.detail);
    }
    for (auto& write : std::exchange(heldWrites_, {})) {
        writeNow(std::move(write));
    }
    heldLessonMove_.reset();
    return status_;
}

bool ProgressRecord::write(std::function<bool()> write) {
    if (!isOpen()) {
        return false;
    }
    if (awaitingCheck_) {
        heldWrites_.push_back(std::move(write));
        return true;
    }
    return writeNow(std::move(write));
}

// A write the disk refuses waits in memory, and every later one behind it, so that the record
// keeps the order they were made in. One refused while the disk takes writes is the record's
// own doing, and waiting would not help.
bool ProgressRecord::writeNow(std::function<bool()> write) {
    if (!writeUnwritten()) {
        unwritten_.push_back(std::move(write));
        return true;
    }
    if (write()) {
        return true;
    }
    const int problem = folderProblem(QFileInfo(path_).absolutePath());
    if (problem == 0) {
        return false;
    }
    unwrittenReason_ = l10n::writeProblemText(problem);
    unwritten_.push_back(std::move(write));
    return true;
}

bool ProgressRecord::writeUnwritten() {
    while (!unwritten_.empty()) {
        if (!isOpen()) {
            return false;
        }
        if (!unwritten_.front()()) {
            if (folderProblem(QFileInfo(path_).absolutePath()) != 0) {
                return false; // the disk still refuses: wait on
            }
            ++lostWrites_; // the disk takes writes and this one still fails: it never will
        }
        unwritten_.pop_front();
    }
    return true;
}

template <typename Work> bool ProgressRecord::inTransaction(Work work) {
    if (!isOpen() || !db_.transaction()) {
        return false;
    }
    if (!work() || !db_.commit()) {
        db_.rollback();
        return false;
    }
    return true;
}

bool ProgressRecord::store(const CheckRecord& check) {
    return write([this, check] { return inTransaction([&] { return insert(check); }); });
}

bool ProgressRecord::storeAll(const std::vector<CheckRecord>& checks) {
    return write([this, checks] {
        return inTransaction([&] {
            return std::all_of(checks.begin(), checks.end(),
                               [this](const CheckRecord& check) { return insert(check); });
        });
    });
}

bool ProgressRecord::insertFist(qint64 checkId, const FistMeasures& fist) {
    QSqlQuery& query = inserts_->fist;
    for (const QVariant& value :
         {QVariant(checkId), QVariant(fist.wpm), QVariant(fist.dahRatio), QVariant(fist.weight),
          QVariant(fist.elementGap), QVariant(fist.characterGap), QVariant(fist.wordGap),
          QVariant(fist.ditVariation), QVariant(fist.dahVariation),
          QVariant(fist.elementGapVariation), QVariant(fist.characterGapVariation),
          QVariant(fist.wordGapVariation), QVariant(fist.score)}) {
        query.addBindValue(value);
    }
    return query.exec();
}

bool ProgressRecord::insert(const CheckRecord& check, qint64* id) {
    QSqlQuery& query = inserts_->check;
    const QDate date = check.time.toLocalTime().date();
    const qint64 day = date.toJulianDay();
    for (const QVariant& value :
         {QVariant(check.time.toMSecsSinceEpoch()), QVariant(day), QVariant(check.drill),
          QVariant(check.lesson), QVariant(check.characterWpm), QVariant(check.effectiveWpm)}) {
        query.addBindValue(value);
    }
    if (!query.exec()) {
        return false;
    }
    const qint64 checkId = query.lastInsertId().toLongLong();
    if (id != nullptr) {
        *id = checkId;
    }
    if (check.fist && !insertFist(checkId, *check.fist)) {
        return false;
    }
    QSqlQuery& mark = inserts_->mark;
    // The character's count goes to its day, its month and its year.
    const std::pair<QSqlQuery*, qint64> summaries[] = {{&inserts_->count, day},
                                                       {&inserts_->monthly, monthNumber(date)},
                                                       {&inserts_->yearly, date.year()}};
    int right = 0;
    int sent = 0;
    for (std::size_t i = 0; i < check.chars.size(); ++i) {
        const copy::MarkedChar& c = check.chars[i];
        const int sentByte = byteValue(recordedCharacter(c.sent));
        const int copiedByte = byteValue(recordedCharacter(c.copied));
        for (const QVariant& value :
             {QVariant(checkId), QVariant(static_cast<qint64>(i)), QVariant(sentByte),
              QVariant(copiedByte), QVariant(static_cast<int>(c.mark))}) {
            mark.addBindValue(value);
        }
        if (!mark.exec()) {
            return false;
        }
        for (const auto& [summary, period] : summaries) {
            for (const QVariant& value : {QVariant(period), QVariant(check.drill),
                                          QVariant(sentByte), QVariant(copiedByte)}) {
                summary->addBindValue(value);
            }
            if (!summary->exec()) {
                return false;
            }
        }
        sent += c.sent != 0 ? 1 : 0;
        right += c.mark == copy::Mark::Right ? 1 : 0;
    }
    const auto extra = static_cast<int>(check.chars.size()) - sent;
    QSqlQuery& totals = inserts_->totals;
    for (const QVariant& value :
         {QVariant(day), QVariant(check.drill), QVariant(right), QVariant(sent), QVariant(extra)}) {
        totals.addBindValue(value);
    }
    return totals.exec();
}

bool ProgressRecord::storeSprintAttempt(const SprintAttemptRecord& attempt) {
    return write([this, attempt] {
        return inTransaction([&] { return insertSprintAttempt(db_, attempt); });
    });
}

std::vector<BestSprint> ProgressRecord::bestSprints(const QString& kind) {
    return isOpen() ? loadBestSprints(db_, kind) : std::vector<BestSprint>{};
}

bool ProgressRecord::storeRecognitionAnswer(const RecognitionAnswerRecord& answer,
                                            const CheckRecord& check) {
    return write([this, answer, check] {
        return inTransaction([&] {
            qint64 checkId = 0;
            return insert(check, &checkId) && insertRecognitionAnswer(db_, answer, checkId);
        });
    });
}

bool ProgressRecord::storePileUpRun(const PileUpRunRecord& run,
                                    const std::optional<CheckRecord>& calls) {
    return write([this, run, calls] {
        return inTransaction(
            [&] { return (!calls || insert(*calls)) && insertPileUpRun(db_, run); });
    });
}

std::vector<BestPileUp> ProgressRecord::bestPileUps(const QString& contest) {
    return isOpen() ? loadBestPileUps(db_, contest) : std::vector<BestPileUp>{};
}

bool ProgressRecord::storeQso(const QsoRecord& qso) {
    return write([this, qso] { return insertQso(db_, qso); });
}

ProgressFigures ProgressRecord::figures(const ProgressQuery& query) {
    if (!isOpen()) {
        return {};
    }
    ProgressFigures figures = loadFigures(db_, query);
    if (query.drill.isEmpty() || query.drill == kSprintDrill) {
        figures.sprintDays = loadSprintDays(db_, query.from, query.to);
    }
    if (query.drill.isEmpty() || query.drill == kRecognitionDrill) {
        figures.recognitionDays = loadRecognitionDays(db_, query.from, query.to);
    }
    if (query.drill.isEmpty() || query.drill == kSendingDrill) {
        figures.fistDays = loadFistDays(db_, query.from, query.to);
    }
    if (query.drill.isEmpty() || query.drill == kQsoDrill) {
        figures.qsoDays = loadQsoDays(db_, query.from, query.to);
    }
    return figures;
}

ErrorRates ProgressRecord::recentErrorRates(const std::string& characters) {
    ErrorRates rates;
    if (!isOpen()) {
        return rates;
    }
    std::string wanted = characters;
    if (wanted.empty()) {
        QSqlQuery all(db_);
        all.exec(QStringLiteral("SELECT DISTINCT sent FROM daily_counts WHERE sent <> 0"));
        while (all.next()) {
            wanted.push_back(static_cast<char>(all.value(0).toInt()));
        }
    }
    QSqlQuery query(db_);
    query.prepare(QStringLiteral(R"(
        SELECT COUNT(*), TOTAL(mark <> 0) FROM
            (SELECT mark FROM marks WHERE sent = ? ORDER BY check_id DESC LIMIT %1))")
                      .arg(kRecentChecks));
    for (const char c : wanted) {
        query.addBindValue(byteValue(c));
        if (query.exec() && query.next() && query.value(0).toInt() > 0) {
            rates[c] = query.value(1).toDouble() / query.value(0).toDouble();
        }
    }
    return rates;
}

QString ProgressRecord::exportCsv(const ProgressQuery& query, const QString& path,
                                  const std::atomic_bool& cancel) {
    if (!isOpen()) {
        return message_.isEmpty() ? RecordWords::tr("There is no progress record.") : message_;
    }
    return tonewick::progress::exportCsv(db_, query, path, cancel);
}

LessonProgress ProgressRecord::lessonProgress() {
    if (!isOpen()) {
        return {};
    }
    const LessonProgress stored = loadLessonProgress(db_);
    return heldLessonMove_ ? merged(stored, *heldLessonMove_) : stored;
}

bool ProgressRecord::storeLessonScore(int lesson, double percent, int highestUnlocked) {
    return write([this, lesson, percent, highestUnlocked] {
        return tonewick::progress::storeLessonScore(db_, lesson, percent, highestUnlocked);
    });
}

bool ProgressRecord::moveLessonProgress(const LessonProgress& fromSettings) {
    if (!isOpen() || tonewick::progress::lessonProgressMoved(db_)) {
        return isOpen();
    }
    if (awaitingCheck_) {
        heldLessonMove_ = fromSettings;
    }
    return write(
        [this, fromSettings] { return tonewick::progress::moveLessonProgress(db_, fromSettings); });
}

} // namespace tonewick::progress
