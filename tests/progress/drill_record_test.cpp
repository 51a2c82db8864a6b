#include "record_fixture.h"

#include "progress/drill_record.h"
#include "progress/figures_text.h"
#include "progress/record_schema.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace tonewick::test {
namespace {

using progress::ProgressRecord;
using progress::RecordStatus;

progress::SprintAttemptRecord attempt(const QDateTime& time, const QString& kind, int points,
                                      bool countsAsBest) {
    progress::SprintAttemptRecord record;
    record.time = time;
    record.kind = kind;
    record.startWpm = 20.0;
    record.topWpm = 20.0 + points / 1000;
    record.points = points;
    record.countsAsBest = countsAsBest;
    record.items = {{QStringLiteral("DL1ABC"), QStringLiteral("DL1ABD"), 20.0, 0, 240},
                    {QStringLiteral("K1A"), QStringLiteral("K1A"), 18.0, 1, 270}};
    return record;
}

// A file of the version before keeps its checks and gains the drills' tables.
TEST(DrillRecord, AVersion3FileKeepsItsChecksAndGainsTheDrills) {
    RecordFile file;
    {
        ProgressRecord record;
        ASSERT_EQ(record.open(file.path), RecordStatus::Open);
        ASSERT_TRUE(record.store(makeCheck(juneNoon(3), progress::kRandomDrill, "abc", "abd")));
        QSqlQuery query(record.database());
        for (const char* table :
             {"sprint_items", "sprint_attempts", "recognition_answers", "fist_measures", "qsos",
              "pileup_runs"}) {
            ASSERT_TRUE(query.exec(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table))));
        }
        ASSERT_TRUE(query.exec(QStringLiteral("ALTER TABLE daily_totals DROP COLUMN extra_count")));
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version = 3")));
    }
    ProgressRecord record;
    ASSERT_EQ(record.open(file.path), RecordStatus::Open) << record.message().toStdString();
    EXPECT_EQ(progress::schemaVersion(record.database()), progress::kSchemaVersion);
    EXPECT_EQ(rowCount(record, QStringLiteral("checks")), 1);
    EXPECT_EQ(rowCount(record, QStringLiteral("marks")), 3);
    EXPECT_EQ(rowCount(record, QStringLiteral("sprint_attempts")), 0);
    EXPECT_EQ(rowCount(record, QStringLiteral("recognition_answers")), 0);
    EXPECT_EQ(record.figures(wholeYear()).characters.size(), 3u);
}

// The ten best attempts of a kind, practice left out, stay after the file is closed.
TEST(DrillRecord, BestSprintsStayAcrossReopening) {
    RecordFile file;
    {
        ProgressRecord record;
        ASSERT_EQ(record.open(file.path), RecordStatus::Open);
        for (int i = 0; i < 12; ++i) {
            ASSERT_TRUE(record.storeSprintAttempt(
                attempt(juneNoon(1 + i), QStringLiteral("calls"), 1000 * (i + 1), true)));
        }
        ASSERT_TRUE(record.storeSprintAttempt(
            attempt(juneNoon(20), QStringLiteral("calls"), 99'000, false)));
        ASSERT_TRUE(
            record.storeSprintAttempt(attempt(juneNoon(20), QStringLiteral("words"), 500, true)));
    }
    ProgressRecord record;
    ASSERT_EQ(record.open(file.path), RecordStatus::Open);
    const auto best = record.bestSprints(QStringLiteral("calls"));
    ASSERT_EQ(best.size(), static_cast<std::size_t>(progress::kBestSprintsShown));
    EXPECT_EQ(best.front().points, 12'000);
    EXPECT_EQ(best.front().time, juneNoon(12));
    EXPECT_EQ(best.back().points, 3'000);
    ASSERT_EQ(record.bestSprints(QStringLiteral("words")).size(), 1u);
    EXPECT_EQ(rowCount(record, QStringLiteral("sprint_items")), 28);
    QSqlQuery items(record.database());
    ASSERT_TRUE(items.exec(QStringLiteral(
        "SELECT sent, typed, wpm, replays, points FROM sprint_items ORDER BY attempt_id, "
        "position LIMIT 2")));
    ASSERT_TRUE(items.next());
    EXPECT_EQ(items.value(1).toString(), QStringLiteral("DL1ABD"));
    ASSERT_TRUE(items.next());
    EXPECT_EQ(items.value(3).toInt(), 1);
    const auto figures = record.figures(wholeYear(progress::kSprintDrill));
    ASSERT_EQ(figures.sprintDays.size(), 13u);
    EXPECT_EQ(figures.sprintDays.back().attempts, 2);
    EXPECT_EQ(figures.sprintDays.back().bestPoints, 99'000);
    EXPECT_TRUE(record.figures(wholeYear(progress::kRandomDrill)).sprintDays.empty());
}

TEST(DrillRecord, RecognitionDaysShareInTimeAndMedian) {
    RecordFile file;
    ProgressRecord record;
    ASSERT_EQ(record.open(file.path), RecordStatus::Open);
    const progress::RecognitionAnswerRecord answers[] = {
        {juneNoon(4), 'K', 'K', 400, true},         {juneNoon(4), 'K', 'K', 1300, false},
        {juneNoon(4), 'M', 0, std::nullopt, false}, {juneNoon(4), 'M', 'M', 700, true},
        {juneNoon(5), 'R', 'S', 500, false},
    };
    for (const auto& answer : answers) {
        const std::string typed = answer.inTime ? std::string(1, answer.typed) : std::string();
        ASSERT_TRUE(record.storeRecognitionAnswer(
            answer, makeCheck(answer.time, progress::kRecognitionDrill,
                              std::string(1, answer.character), typed)));
    }
    const auto figures = record.figures(wholeYear(progress::kRecognitionDrill));
    ASSERT_EQ(figures.recognitionDays.size(), 2u);
    EXPECT_EQ(figures.recognitionDays[0].answers, 4);
    EXPECT_EQ(figures.recognitionDays[0].inTime, 2);
    EXPECT_EQ(figures.recognitionDays[0].medianMs, 700);
    EXPECT_EQ(figures.recognitionDays[1].medianMs, 500);
    EXPECT_EQ(progress::recognitionDayLines(figures).front(),
              QStringLiteral("2026-06-04: 50% of 4 answers in time, median 700 ms"));
    QSqlQuery none(record.database());
    ASSERT_TRUE(none.exec(
        QStringLiteral("SELECT COUNT(*) FROM recognition_answers WHERE reaction_ms IS NULL")));
    ASSERT_TRUE(none.next());
    EXPECT_EQ(none.value(0).toInt(), 1);
    // Each answer refers to the check of its character, stored with it.
    QSqlQuery tied(record.database());
    ASSERT_TRUE(tied.exec(QStringLiteral(
        "SELECT COUNT(*) FROM recognition_answers AS r JOIN checks ON checks.id = r.check_id "
        "JOIN marks ON marks.check_id = checks.id AND marks.sent = r.character + 32")));
    ASSERT_TRUE(tied.next());
    EXPECT_EQ(tied.value(0).toInt(), 5);
}

} // namespace
} // namespace tonewick::test
