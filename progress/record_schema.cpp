#include "progress/record_schema.h"

#include "progress/progress_words.h"

#include "progress/check_record.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include <array>
#include <span>

namespace tonewick::progress {

namespace {

// The first record: one row per character, with the check's details repeated on each.
// sent is 0 for an extra character, copied 0 for a missed one (byte values).
constexpr std::array kVersion1 = {
    R"(CREATE TABLE checked_characters(
        id INTEGER PRIMARY KEY,
        time_ms INTEGER NOT NULL,
        drill TEXT NOT NULL,
        lesson INTEGER NOT NULL,
        sent INTEGER NOT NULL,
        copied INTEGER NOT NULL,
        character_wpm REAL NOT NULL,
        effective_wpm REAL NOT NULL))",
};

// Checks and their characters apart; the mark kept; a summary per day, drill and pair of
// characters that the Progress window sums instead of the characters themselves; lesson
// progress. The day is the local calendar day as a Julian day number.
constexpr std::array kVersion2 = {
    R"(CREATE TABLE checks(
        id INTEGER PRIMARY KEY,
        time_ms INTEGER NOT NULL,
        day INTEGER NOT NULL,
        drill TEXT NOT NULL,
        lesson INTEGER NOT NULL,
        character_wpm REAL NOT NULL,
        effective_wpm REAL NOT NULL))",
    R"(CREATE TABLE marks(
        check_id INTEGER NOT NULL REFERENCES checks(id),
        position INTEGER NOT NULL,
        sent INTEGER NOT NULL,
        copied INTEGER NOT NULL,
        mark INTEGER NOT NULL,
        PRIMARY KEY(check_id, position)) WITHOUT ROWID)",
    "CREATE INDEX marks_by_sent ON marks(sent, check_id)",
    "CREATE INDEX checks_by_day ON checks(day, drill)",
    R"(CREATE TABLE daily_counts(
        day INTEGER NOT NULL,
        drill TEXT NOT NULL,
        sent INTEGER NOT NULL,
        copied INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY(day, drill, sent, copied)) WITHOUT ROWID)",
    // The same counts per month, so that a range of years sums months, not days; and each
    // day's totals for the line of days.
    R"(CREATE TABLE monthly_counts(
        month INTEGER NOT NULL,
        drill TEXT NOT NULL,
        sent INTEGER NOT NULL,
        copied INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY(month, drill, sent, copied)) WITHOUT ROWID)",
    R"(CREATE TABLE daily_totals(
        day INTEGER NOT NULL,
        drill TEXT NOT NULL,
        right_count INTEGER NOT NULL,
        sent_count INTEGER NOT NULL,
        PRIMARY KEY(day, drill)) WITHOUT ROWID)",
    R"(CREATE TABLE lesson_scores(
        lesson INTEGER PRIMARY KEY,
        best_percent REAL NOT NULL))",
    R"(CREATE TABLE record_facts(
        name TEXT PRIMARY KEY,
        value INTEGER NOT NULL))",
    // The first record kept no checks: characters of the same time and drill were one.
    R"(INSERT INTO checks(time_ms, day, drill, lesson, character_wpm, effective_wpm)
        SELECT time_ms,
               CAST(julianday(time_ms / 1000.0, 'unixepoch', 'localtime') + 0.5 AS INTEGER),
               drill, MIN(lesson), MIN(character_wpm), MIN(effective_wpm)
        FROM checked_characters GROUP BY time_ms, drill ORDER BY time_ms)",
    R"(INSERT INTO marks(check_id, position, sent, copied, mark)
        SELECT checks.id,
               ROW_NUMBER() OVER (PARTITION BY checks.id ORDER BY c.id) - 1,
               c.sent, c.copied,
               CASE WHEN c.sent = 0 THEN 3 WHEN c.copied = 0 THEN 2
                    WHEN c.sent = c.copied THEN 0 ELSE 1 END
        FROM checked_characters AS c
        JOIN checks ON checks.time_ms = c.time_ms AND checks.drill = c.drill)",
    R"(INSERT INTO daily_counts(day, drill, sent, copied, count)
        SELECT checks.day, checks.drill, marks.sent, marks.copied, COUNT(*)
        FROM marks JOIN checks ON checks.id = marks.check_id
        GROUP BY checks.day, checks.drill, marks.sent, marks.copied)",
    R"(INSERT INTO monthly_counts(month, drill, sent, copied, count)
        SELECT CAST(strftime('%Y', day) AS INTEGER) * 12 + CAST(strftime('%m', day) AS INTEGER) - 1,
               drill, sent, copied, SUM(count)
        FROM daily_counts GROUP BY 1, drill, sent, copied)",
    R"(INSERT INTO daily_totals(day, drill, right_count, sent_count)
        SELECT day, drill, SUM(CASE WHEN copied = sent THEN count ELSE 0 END), SUM(count)
        FROM daily_counts WHERE sent <> 0 GROUP BY day, drill)",
    "DROP TABLE checked_characters",
};

// The same counts per year, so that a range of years sums years: a record of ten years
// holds a hundred and twenty months of every pair of characters.
constexpr std::array kVersion3 = {
    R"(CREATE TABLE yearly_counts(
        year INTEGER NOT NULL,
        drill TEXT NOT NULL,
        sent INTEGER NOT NULL,
        copied INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY(year, drill, sent, copied)) WITHOUT ROWID)",
    R"(INSERT INTO yearly_counts(year, drill, sent, copied, count)
        SELECT month / 12, drill, sent, copied, SUM(count)
        FROM monthly_counts GROUP BY 1, drill, sent, copied)",
};

// Sending checks keep how they were keyed beside their marks; older checks have no row.
constexpr std::array kVersion4 = {
    R"(CREATE TABLE fist_measures(
        check_id INTEGER PRIMARY KEY REFERENCES checks(id),
        wpm REAL NOT NULL,
        dah_ratio REAL NOT NULL,
        weight REAL NOT NULL,
        element_gap REAL NOT NULL,
        character_gap REAL NOT NULL,
        word_gap REAL NOT NULL,
        dit_cv REAL NOT NULL,
        dah_cv REAL NOT NULL,
        element_gap_cv REAL NOT NULL,
        character_gap_cv REAL NOT NULL,
        word_gap_cv REAL NOT NULL,
        score INTEGER NOT NULL))",
};

// The sprint's attempts with their items, and the recognition drill's answers with their
// reaction times (NULL: no key within the window). Their characters are kept as checks too.
constexpr std::array kVersion5 = {
    R"(CREATE TABLE sprint_attempts(
        id INTEGER PRIMARY KEY,
        time_ms INTEGER NOT NULL,
        day INTEGER NOT NULL,
        kind TEXT NOT NULL,
        start_wpm REAL NOT NULL,
        top_wpm REAL NOT NULL,
        points INTEGER NOT NULL,
        items INTEGER NOT NULL,
        fixed_speed INTEGER NOT NULL,
        most_replays INTEGER NOT NULL,
        counts_as_best INTEGER NOT NULL))",
    R"(CREATE TABLE sprint_items(
        attempt_id INTEGER NOT NULL REFERENCES sprint_attempts(id),
        position INTEGER NOT NULL,
        sent TEXT NOT NULL,
        typed TEXT NOT NULL,
        wpm REAL NOT NULL,
        replays INTEGER NOT NULL,
        points INTEGER NOT NULL,
        PRIMARY KEY(attempt_id, position)) WITHOUT ROWID)",
    "CREATE INDEX sprint_best ON sprint_attempts(kind, counts_as_best, points)",
    "CREATE INDEX sprint_by_day ON sprint_attempts(day)",
    R"(CREATE TABLE recognition_answers(
        id INTEGER PRIMARY KEY,
        time_ms INTEGER NOT NULL,
        day INTEGER NOT NULL,
        character INTEGER NOT NULL,
        typed INTEGER NOT NULL,
        reaction_ms INTEGER,
        in_time INTEGER NOT NULL))",
    "CREATE INDEX recognition_by_day ON recognition_answers(day)",
};

// Every letter in small letters by the program's one letter-case rule (small_letter(), see
// addLetterCase()): records written before kept only A to Z small, so an accented capital's
// counts merge with those of its small letter. Beside that, extra characters counted in each
// day's totals, so that a day's score is the score its checks showed; and each recognition
// answer tied to the check of its character, so that an export gives the check its reaction
// time (an older answer was stored just before its check: its check is the first
// recognition check stored at its time or within a second after it).
constexpr std::array kVersion6 = {
    R"(UPDATE marks SET sent = small_letter(sent), copied = small_letter(copied)
        WHERE small_letter(sent) <> sent OR small_letter(copied) <> copied)",
    R"(INSERT INTO daily_counts(day, drill, sent, copied, count)
        SELECT day, drill, small_letter(sent), small_letter(copied), count FROM daily_counts
        WHERE small_letter(sent) <> sent OR small_letter(copied) <> copied
        ON CONFLICT(day, drill, sent, copied) DO UPDATE SET count = count + excluded.count)",
    R"(DELETE FROM daily_counts WHERE small_letter(sent) <> sent OR small_letter(copied) <> copied)",
    R"(INSERT INTO monthly_counts(month, drill, sent, copied, count)
        SELECT month, drill, small_letter(sent), small_letter(copied), count FROM monthly_counts
        WHERE small_letter(sent) <> sent OR small_letter(copied) <> copied
        ON CONFLICT(month, drill, sent, copied) DO UPDATE SET count = count + excluded.count)",
    R"(DELETE FROM monthly_counts WHERE small_letter(sent) <> sent OR small_letter(copied) <> copied)",
    R"(INSERT INTO yearly_counts(year, drill, sent, copied, count)
        SELECT year, drill, small_letter(sent), small_letter(copied), count FROM yearly_counts
        WHERE small_letter(sent) <> sent OR small_letter(copied) <> copied
        ON CONFLICT(year, drill, sent, copied) DO UPDATE SET count = count + excluded.count)",
    R"(DELETE FROM yearly_counts WHERE small_letter(sent) <> sent OR small_letter(copied) <> copied)",
    "ALTER TABLE daily_totals ADD COLUMN extra_count INTEGER NOT NULL DEFAULT 0",
    R"(UPDATE daily_totals SET extra_count = IFNULL((SELECT SUM(count) FROM daily_counts AS d
        WHERE d.day = daily_totals.day AND d.drill = daily_totals.drill AND d.sent = 0), 0))",
    "ALTER TABLE recognition_answers ADD COLUMN check_id INTEGER REFERENCES checks(id)",
    R"(UPDATE recognition_answers SET check_id = (SELECT MIN(c.id) FROM checks AS c
        WHERE c.day BETWEEN recognition_answers.day AND recognition_answers.day + 1
          AND c.drill = 'recognition'
          AND c.time_ms BETWEEN recognition_answers.time_ms
                            AND recognition_answers.time_ms + 1000))",
    "CREATE INDEX recognition_by_check ON recognition_answers(check_id)",
};

// The QSOs, with a partner or copied: how each went. Older records had none.
constexpr std::array kVersion7 = {
    R"(CREATE TABLE qsos(
        id INTEGER PRIMARY KEY,
        time_ms INTEGER NOT NULL,
        day INTEGER NOT NULL,
        kind TEXT NOT NULL,
        copying INTEGER NOT NULL,
        level INTEGER NOT NULL,
        partner_call TEXT NOT NULL,
        wpm REAL NOT NULL,
        partner_wpm REAL NOT NULL,
        complete INTEGER NOT NULL,
        learner_overs INTEGER NOT NULL,
        sending_percent REAL,
        fist_score INTEGER,
        copy_percent REAL,
        fields_right INTEGER NOT NULL,
        fields_checked INTEGER NOT NULL))",
    "CREATE INDEX qsos_by_day ON qsos(day)",
};

// The pile-up's runs, each as its log check scored it; the calls each run logged are kept as
// a check of their own (drill "pileup"), so that calls copied wrong count among the confusions.
constexpr std::array kVersion8 = {
    R"(CREATE TABLE pileup_runs(
        id INTEGER PRIMARY KEY,
        time_ms INTEGER NOT NULL,
        day INTEGER NOT NULL,
        contest TEXT NOT NULL,
        callsign TEXT NOT NULL,
        seconds INTEGER NOT NULL,
        wpm INTEGER NOT NULL,
        activity INTEGER NOT NULL,
        raw_qsos INTEGER NOT NULL,
        verified_qsos INTEGER NOT NULL,
        raw_points INTEGER NOT NULL,
        verified_points INTEGER NOT NULL,
        multipliers INTEGER NOT NULL,
        score INTEGER NOT NULL,
        counts_as_best INTEGER NOT NULL))",
    "CREATE INDEX pileup_best ON pileup_runs(contest, counts_as_best, score)",
};

// small_letter(byte) for the migrations: the record's characters are bytes, kept as
// recordedCharacter() keeps them.
void smallLetter(sqlite3_context* context, int, sqlite3_value** values) {
    const auto byte = static_cast<char>(sqlite3_value_int(values[0]));
    sqlite3_result_int(context, static_cast<unsigned char>(recordedCharacter(byte)));
}

bool addLetterCase(QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        return false;
    }
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.data());
    return connection != nullptr &&
           sqlite3_create_function(connection, "small_letter", 1,
                                   SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, smallLetter,
                                   nullptr, nullptr) == SQLITE_OK;
}

QString runStep(QSqlDatabase& db, std::span<const char* const> statements, int version) {
    if (!db.transaction()) {
        return db.lastError().text();
    }
    QSqlQuery query(db);
    for (const char* statement : statements) {
        if (!query.exec(QString::fromLatin1(statement))) {
            const QString error = query.lastError().text();
            db.rollback();
            return error;
        }
    }
    if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)) || !db.commit()) {
        const QString error = db.lastError().text();
        db.rollback();
        return error;
    }
    return {};
}

} // namespace

int schemaVersion(QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        return -1;
    }
    return query.value(0).toInt();
}

QString migrateSchema(QSqlDatabase& db) {
    const std::array<std::span<const char* const>, kSchemaVersion> steps = {
        std::span<const char* const>(kVersion1), std::span<const char* const>(kVersion2),
        std::span<const char* const>(kVersion3), std::span<const char* const>(kVersion4),
        std::span<const char* const>(kVersion5), std::span<const char* const>(kVersion6),
        std::span<const char* const>(kVersion7), std::span<const char* const>(kVersion8)};
    int version = schemaVersion(db);
    if (version < 0) {
        return db.lastError().text();
    }
    if (version < kSchemaVersion && !addLetterCase(db)) {
        return RecordWords::tr("The record's letter-case rule could not be set up.");
    }
    if (version > kSchemaVersion) {
        return RecordWords::tr("It was written by a later Tonewick (record version %1).")
            .arg(version);
    }
    for (; version < kSchemaVersion; ++version) {
        if (QString error = runStep(db, steps[static_cast<std::size_t>(version)], version + 1);
            !error.isEmpty()) {
            return error;
        }
    }
    return {};
}

} // namespace tonewick::progress
