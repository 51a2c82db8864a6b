#include "progress/record_check.h"

#include "progress/progress_words.h"

#include <sqlite3.h>

#include <memory>

namespace tonewick::progress {

namespace {

struct CloseConnection {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// SQLite asks every few thousand steps whether to go on.
int stopWhenCancelled(void* cancel) {
    return static_cast<const std::atomic_bool*>(cancel)->load() ? 1 : 0;
}

FileCheck damaged(sqlite3* db) {
    return {FileCheck::Outcome::Damaged, QString::fromUtf8(sqlite3_errmsg(db))};
}

} // namespace

FileCheck checkRecordFile(const QString& path, const std::atomic_bool& cancel) {
    sqlite3* raw = nullptr;
    // Never creates the file; a connection that may write lets SQLite recover a journal
    // left by a killed writer, as the record's own connection would.
    const int opened = sqlite3_open_v2(path.toUtf8().constData(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    const std::unique_ptr<sqlite3, CloseConnection> db(raw);
    if (opened != SQLITE_OK) {
        return damaged(db.get());
    }
    sqlite3_busy_timeout(db.get(), 5000);
    sqlite3_progress_handler(db.get(), 10000, stopWhenCancelled,
                             const_cast<std::atomic_bool*>(&cancel));
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(db.get(), "PRAGMA quick_check", -1, &rawStatement, nullptr) !=
        SQLITE_OK) {
        return cancel.load() ? FileCheck{FileCheck::Outcome::Interrupted, {}} : damaged(db.get());
    }
    const std::unique_ptr<sqlite3_stmt, FinalizeStatement> statement(rawStatement);
    const int step = sqlite3_step(statement.get());
    // Busy: another connection held the file past the timeout, which says nothing of damage.
    if (step == SQLITE_INTERRUPT || step == SQLITE_BUSY || step == SQLITE_LOCKED || cancel.load()) {
        return {FileCheck::Outcome::Interrupted, {}};
    }
    if (step != SQLITE_ROW) {
        return damaged(db.get());
    }
    const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    //: what the record's check of its file says when the database answers nothing
    const QString text =
        answer != nullptr ? QString::fromUtf8(answer) : RecordWords::tr("no answer to a check");
    if (text != QStringLiteral("ok")) {
        return {FileCheck::Outcome::Damaged, text};
    }
    return {};
}

} // namespace tonewick::progress
