#include "child_modes.h"
#include "record_fixture.h"

#include "progress/record_schema.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <unistd.h>

namespace tonewick::test {
namespace {

using progress::kRandomDrill;
using progress::ProgressRecord;
using progress::RecordStatus;

// Runs SQL on a file through a connection of its own, as an older Tonewick would have.
void writeDirectly(const QString& path, const QStringList& statements) {
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("direct"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const QString& statement : statements) {
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("direct"));
}

qint64 msAt(const QDateTime& time) {
    return time.toMSecsSinceEpoch();
}

TEST(RecordMigration, AVersion1FileBecomesChecksMarksAndDailyCounts) {
    RecordFile file;
    const QString insert = QStringLiteral(
        "INSERT INTO checked_characters(time_ms, drill, lesson, sent, copied, character_wpm, "
        "effective_wpm) VALUES(%1, '%2', %3, %4, %5, 18, 12)");
    const qint64 first = msAt(juneNoon(1));
    const qint64 second = msAt(juneNoon(2));
    writeDirectly(
        file.path,
        {QStringLiteral("CREATE TABLE checked_characters(id INTEGER PRIMARY KEY, "
                        "time_ms INTEGER NOT NULL, drill TEXT NOT NULL, lesson "
                        "INTEGER NOT NULL, sent INTEGER NOT NULL, copied INTEGER NOT "
                        "NULL, character_wpm REAL NOT NULL, effective_wpm REAL NOT NULL)"),
         insert.arg(first).arg(QStringLiteral("random")).arg(0).arg(int{'h'}).arg(int{'5'}),
         insert.arg(first).arg(QStringLiteral("random")).arg(0).arg(int{'e'}).arg(int{'e'}),
         insert.arg(first).arg(QStringLiteral("random")).arg(0).arg(0).arg(int{'x'}),
         insert.arg(second).arg(QStringLiteral("lesson")).arg(2).arg(int{'h'}).arg(int{'h'}),
         insert.arg(second).arg(QStringLiteral("lesson")).arg(2).arg(int{'s'}).arg(0),
         QStringLiteral("PRAGMA user_version = 1")});
    ProgressRecord record;
    ASSERT_EQ(record.open(file.path), RecordStatus::Open) << record.message().toStdString();
    EXPECT_EQ(progress::schemaVersion(record.database()), progress::kSchemaVersion);
    EXPECT_EQ(rowCount(record, QStringLiteral("checks")), 2);
    EXPECT_EQ(rowCount(record, QStringLiteral("marks")), 5);
    EXPECT_EQ(rowCount(record, QStringLiteral("checked_characters")), -1);
    const auto figures = record.figures(wholeYear());
    ASSERT_EQ(figures.characters.size(), 3u);
    EXPECT_EQ(figures.characters[0].character, 's');
    EXPECT_EQ(figures.characters[0].sent, 1);
    EXPECT_EQ(figures.characters[1].character, 'h');
    EXPECT_EQ(figures.characters[1].right, 1);
    EXPECT_EQ(figures.characters[1].sent, 2);
    ASSERT_EQ(figures.confusions.size(), 1u);
    EXPECT_EQ(progress::describeConfusion(figures.confusions[0]),
              QStringLiteral("H copied as 5: 1 of 2"));
    ASSERT_EQ(figures.days.size(), 2u);
    EXPECT_EQ(figures.days[1].day, QDate(2026, 6, 2));
    QSqlQuery marks(record.database());
    ASSERT_TRUE(marks.exec(QStringLiteral("SELECT position, mark FROM marks JOIN checks ON "
                                          "checks.id = check_id WHERE lesson = 0 ORDER BY "
                                          "position")));
    for (const int expectedMark : {1, 0, 3}) {
        ASSERT_TRUE(marks.next());
        EXPECT_EQ(marks.value(1).toInt(), expectedMark);
    }
}

TEST(RecordMigration, AVersion3FileKeepsItsChecksAndTakesSendingChecksWithTheirFist) {
    RecordFile file;
    {
        ProgressRecord record;
        ASSERT_EQ(record.open(file.path), RecordStatus::Open);
        ASSERT_TRUE(record.store(makeCheck(juneNoon(1), kRandomDrill, "abc", "abd")));
    }
    writeDirectly(file.path,
                  {QStringLiteral("DROP TABLE fist_measures"),
                   QStringLiteral("DROP TABLE sprint_items"),
                   QStringLiteral("DROP TABLE sprint_attempts"),
                   QStringLiteral("DROP TABLE recognition_answers"),
                   QStringLiteral("ALTER TABLE daily_totals DROP COLUMN extra_count"),
                   QStringLiteral("DROP TABLE qsos"), QStringLiteral("DROP TABLE pileup_runs"),
                   QStringLiteral("PRAGMA user_version = 3")});
    ProgressRecord record;
    ASSERT_EQ(record.open(file.path), RecordStatus::Open) << record.message().toStdString();
    EXPECT_EQ(progress::schemaVersion(record.database()), progress::kSchemaVersion);
    EXPECT_EQ(rowCount(record, QStringLiteral("marks")), 3);
    progress::CheckRecord sending = makeCheck(juneNoon(2), progress::kSendingDrill, "ee", "ee");
    sending.fist = progress::FistMeasures{.wpm = 18.5,
                                          .dahRatio = 2.8,
                                          .weight = 0.47,
                                          .elementGap = 1.1,
                                          .characterGap = 3.2,
                                          .wordGap = 6.5,
                                          .ditVariation = 0.1,
                                          .score = 83};
    ASSERT_TRUE(record.store(sending));
    QSqlQuery fist(record.database());
    ASSERT_TRUE(fist.exec(QStringLiteral(
        "SELECT drill, wpm, dah_ratio, weight, word_gap, dit_cv, score FROM fist_measures "
        "JOIN checks ON checks.id = check_id")));
    ASSERT_TRUE(fist.next());
    EXPECT_EQ(fist.value(0).toString(), progress::kSendingDrill);
    EXPECT_DOUBLE_EQ(fist.value(1).toDouble(), 18.5);
    EXPECT_DOUBLE_EQ(fist.value(2).toDouble(), 2.8);
    EXPECT_DOUBLE_EQ(fist.value(3).toDouble(), 0.47);
    EXPECT_DOUBLE_EQ(fist.value(4).toDouble(), 6.5);
    EXPECT_DOUBLE_EQ(fist.value(5).toDouble(), 0.1);
    EXPECT_EQ(fist.value(6).toInt(), 83);
    EXPECT_FALSE(fist.next()) << "a check without measures has no row";
    EXPECT_EQ(rowCount(record, QStringLiteral("checks")), 2);
}

// A version 5 file kept accented capitals as capitals, had no extra characters in its
// day totals and kept a recognition answer apart from its check, stamped a moment before it.
TEST(RecordMigration, AVersion5FileTakesOneLetterCaseDayScoresAndAnswersTiedToChecks) {
    RecordFile file;
    {
        ProgressRecord record;
        ASSERT_EQ(record.open(file.path), RecordStatus::Open);
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(record.store(
                makeCheck(juneNoon(1), progress::kSendingDrill, "\xC9\xC9", "\xE9\xC9")));
        }
        ASSERT_TRUE(record.store(makeCheck(juneNoon(1), progress::kLessonDrill, "kmu", "kmux")));
        ASSERT_TRUE(record.storeRecognitionAnswer(
            {juneNoon(2), 'K', 'K', 400, true},
            makeCheck(juneNoon(2), progress::kRecognitionDrill, "K", "K")));
    }
    // The first check's characters as version 5 kept them: 201 is É, 233 é.
    QStringList asVersion5{QStringLiteral("UPDATE marks SET sent = 201, copied = 201 "
                                          "WHERE check_id = 1")};
    for (const auto& [table, period] :
         {std::pair{"daily_counts", "day"}, std::pair{"monthly_counts", "month"},
          std::pair{"yearly_counts", "year"}}) {
        asVersion5 << QStringLiteral("UPDATE %1 SET count = 2 WHERE sent = 233").arg(table)
                   << QStringLiteral("INSERT INTO %1(%2, drill, sent, copied, count) SELECT %2, "
                                     "drill, 201, 201, 2 FROM %1 WHERE sent = 233")
                          .arg(table, period);
    }
    asVersion5 << QStringLiteral("UPDATE recognition_answers SET time_ms = time_ms - 2")
               << QStringLiteral("DROP INDEX recognition_by_check")
               << QStringLiteral("ALTER TABLE recognition_answers DROP COLUMN check_id")
               << QStringLiteral("ALTER TABLE daily_totals DROP COLUMN extra_count")
               << QStringLiteral("DROP TABLE qsos") << QStringLiteral("DROP TABLE pileup_runs")
               << QStringLiteral("PRAGMA user_version = 5");
    writeDirectly(file.path, asVersion5);
    ProgressRecord record;
    ASSERT_EQ(record.open(file.path), RecordStatus::Open) << record.message().toStdString();
    EXPECT_EQ(progress::schemaVersion(record.database()), progress::kSchemaVersion);
    const auto sending = record.figures(wholeYear(progress::kSendingDrill));
    ASSERT_EQ(sending.characters.size(), 1u);
    EXPECT_EQ(sending.characters[0].character, '\xE9');
    EXPECT_EQ(sending.characters[0].sent, 4);
    EXPECT_EQ(sending.characters[0].right, 4);
    const auto lessons = record.figures(wholeYear(progress::kLessonDrill));
    ASSERT_EQ(lessons.days.size(), 1u);
    EXPECT_EQ(lessons.days[0].extra, 1);
    EXPECT_DOUBLE_EQ(lessons.days[0].percent(), 75.0);
    QSqlQuery tied(record.database());
    ASSERT_TRUE(tied.exec(QStringLiteral(
        "SELECT checks.drill FROM recognition_answers JOIN checks ON checks.id = check_id")));
    ASSERT_TRUE(tied.next());
    EXPECT_EQ(tied.value(0).toString(), progress::kRecognitionDrill);
    QSqlQuery capitals(record.database());
    ASSERT_TRUE(capitals.exec(
        QStringLiteral("SELECT COUNT(*) FROM marks WHERE sent = 201 OR copied = 201")));
    ASSERT_TRUE(capitals.next());
    EXPECT_EQ(capitals.value(0).toInt(), 0);
}

TEST(RecordMigration, AFileOfALaterVersionIsLeftAlone) {
    RecordFile file;
    writeDirectly(file.path, {QStringLiteral("CREATE TABLE later(x)"),
                              QStringLiteral("PRAGMA user_version = 99")});
    const QByteArray before = fileBytes(file.path);
    ProgressRecord record;
    EXPECT_EQ(record.open(file.path), RecordStatus::CannotOpen);
    EXPECT_TRUE(record.message().contains(QStringLiteral("later Tonewick")));
    record.close();
    EXPECT_EQ(fileBytes(file.path), before);
}

TEST(RecordDamage, ADamagedFileGivesOneMessageAndStaysAsItWas) {
    for (const bool garbageFile : {true, false}) {
        SCOPED_TRACE(garbageFile ? "not a database" : "overwritten pages");
        RecordFile file;
        if (garbageFile) {
            file.folder.write("progress.sqlite", std::string(5000, 'x'));
        } else {
            fillAndClose(file.path);
            overwritePages(file.path);
        }
        const QByteArray before = fileBytes(file.path);
        ProgressRecord record;
        EXPECT_EQ(record.open(file.path), RecordStatus::Damaged);
        EXPECT_TRUE(record.message().contains(QStringLiteral("is damaged")))
            << record.message().toStdString();
        EXPECT_FALSE(record.store(makeCheck(juneNoon(1), kRandomDrill, "e", "e")));
        record.close();
        EXPECT_EQ(fileBytes(file.path), before);
    }
}

// Opened for use at once, a record holds its writes until the check of the whole file has
// answered: a sound file gets them, a damaged one gets its message and stays as it was.
TEST(RecordDamage, ACheckInTheBackgroundHoldsWritesUntilItAnswers) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "overwritten pages" : "sound file");
        RecordFile file;
        fillAndClose(file.path);
        if (damaged) {
            overwritePages(file.path);
        }
        const QByteArray before = fileBytes(file.path);
        ProgressRecord record;
        ASSERT_EQ(record.open(file.path, progress::DamageCheck::InBackground), RecordStatus::Open);
        EXPECT_TRUE(record.awaitsCheck());
        EXPECT_TRUE(record.store(makeCheck(juneNoon(21), kRandomDrill, "e", "e")));
        EXPECT_EQ(fileBytes(file.path), before);

        const std::atomic_bool never{false};
        const auto check = progress::checkRecordFile(file.path, never);
        EXPECT_EQ(check.outcome, damaged ? progress::FileCheck::Outcome::Damaged
                                         : progress::FileCheck::Outcome::Sound);
        record.checkFinished(check);
        EXPECT_FALSE(record.awaitsCheck());
        if (damaged) {
            EXPECT_EQ(record.status(), RecordStatus::Damaged);
            EXPECT_TRUE(record.message().contains(QStringLiteral("is damaged")))
                << record.message().toStdString();
            record.close();
            EXPECT_EQ(fileBytes(file.path), before);
        } else {
            EXPECT_EQ(rowCount(record, QStringLiteral("checks")), 21);
        }
    }
}

// A file that is about to be migrated, or that isn't a database, is checked before use.
TEST(RecordDamage, AFileNeedingAMigrationOrNotADatabaseIsCheckedFirst) {
    RecordFile file;
    file.folder.write("progress.sqlite", std::string(5000, 'x'));
    ProgressRecord record;
    EXPECT_EQ(record.open(file.path, progress::DamageCheck::InBackground), RecordStatus::Damaged);
    RecordFile fresh;
    EXPECT_EQ(record.open(fresh.path, progress::DamageCheck::InBackground), RecordStatus::Open);
    EXPECT_FALSE(record.awaitsCheck());
}

TEST(RecordDamage, AStoppedCheckAnswersInterrupted) {
    RecordFile file;
    fillAndClose(file.path);
    const std::atomic_bool stop{true};
    EXPECT_EQ(progress::checkRecordFile(file.path, stop).outcome,
              progress::FileCheck::Outcome::Interrupted);
}

QString childOutput(ChildRun& child) {
    EXPECT_TRUE(child.process.waitForFinished(30000));
    EXPECT_EQ(child.process.exitCode(), 0) << child.process.readAllStandardError().toStdString();
    return QString::fromLocal8Bit(child.process.readAllStandardOutput());
}

int childStatus(const QString& output) {
    return output.section(QLatin1Char('\n'), 0, 0).toInt();
}

TEST(RecordFolders, AReadOnlyFolderGivesItsMessage) {
    RecordFile file;
    std::filesystem::permissions(
        file.folder.path(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
            std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
            std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    ChildRun child;
    child.start({QStringLiteral("--open-record"), file.path}, ::geteuid() == 0);
    // Under root's home the unprivileged user may not reach this program at all.
    if (!child.process.waitForStarted(30000)) {
        std::filesystem::permissions(file.folder.path(), std::filesystem::perms::owner_all);
        GTEST_SKIP() << "an unprivileged user cannot run this test program where it was built";
    }
    const QString output = childOutput(child);
    EXPECT_EQ(childStatus(output), static_cast<int>(RecordStatus::CannotOpen))
        << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("runs on without keeping a record")));
    std::filesystem::permissions(file.folder.path(), std::filesystem::perms::owner_all);
    EXPECT_FALSE(QFile::exists(file.path));
}

TEST(RecordFolders, ASecondTonewickRunsWithoutTheRecordWhileTheFirstHoldsIt) {
    RecordFile file;
    ProgressRecord first;
    ASSERT_EQ(first.open(file.path), RecordStatus::Open);
    ChildRun second;
    second.start({QStringLiteral("--open-record"), file.path});
    const QString output = childOutput(second);
    EXPECT_EQ(childStatus(output), static_cast<int>(RecordStatus::InUse)) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("in use by another running Tonewick")));
    first.close();
    ChildRun third;
    third.start({QStringLiteral("--open-record"), file.path});
    EXPECT_EQ(childStatus(childOutput(third)), static_cast<int>(RecordStatus::Open));
}

// A writer killed in the middle of many checks: the file passes the integrity check, every
// check it reported is there whole, and at most the one being written is missing.
TEST(RecordFolders, AKilledWriterCostsAtMostTheCheckBeingWritten) {
    RecordFile file;
    ChildRun writer;
    writer.start({QStringLiteral("--write-checks"), file.path, QStringLiteral("1000000")});
    ASSERT_TRUE(writer.process.waitForStarted());
    int reported = 0;
    while (reported < 40 && writer.process.waitForReadyRead(30000)) {
        while (writer.process.canReadLine()) {
            reported = writer.process.readLine().trimmed().toInt();
        }
    }
    ASSERT_GE(reported, 40);
    writer.process.kill(); // SIGKILL
    ASSERT_TRUE(writer.process.waitForFinished(30000));
    while (writer.process.canReadLine()) {
        reported = std::max(reported, writer.process.readLine().trimmed().toInt());
    }

    ProgressRecord record;
    ASSERT_EQ(record.open(file.path), RecordStatus::Open) << record.message().toStdString();
    QSqlQuery query(record.database());
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("ok"));
    ASSERT_TRUE(
        query.exec(QStringLiteral("SELECT COUNT(*), MIN(lesson), MAX(lesson) FROM checks")) &&
        query.next());
    const int stored = query.value(0).toInt();
    EXPECT_GE(stored, reported);
    EXPECT_LE(stored, reported + 1);
    EXPECT_EQ(query.value(1).toInt(), 1);
    EXPECT_EQ(query.value(2).toInt(), stored);
    EXPECT_EQ(rowCount(record, QStringLiteral("marks")), 5 * stored);
    const auto figures = record.figures(wholeYear());
    ASSERT_EQ(figures.confusions.size(), 1u);
    EXPECT_EQ(figures.confusions[0].count, stored);
}

} // namespace
} // namespace tonewick::test
