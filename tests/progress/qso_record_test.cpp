#include "record_fixture.h"

#include "progress/figures_text.h"
#include "progress/qso_record.h"
#include "progress/record_schema.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace tonewick::test {
namespace {

using progress::ProgressRecord;
using progress::RecordStatus;

progress::QsoRecord qso(const QDateTime& time, int fieldsRight, std::optional<double> copy) {
    progress::QsoRecord record;
    record.time = time;
    record.kind = QStringLiteral("ragchew");
    record.partnerCall = QStringLiteral("K1ABC");
    record.wpm = 18.0;
    record.partnerWpm = 20.0;
    record.complete = true;
    record.learnerOvers = 4;
    record.fistScore = 71;
    record.copyPercent = copy;
    record.fieldsRight = fieldsRight;
    record.fieldsChecked = 4;
    return record;
}

// A record of the version before gains the QSOs and keeps its checks.
TEST(QsoRecord, AVersion6FileGainsTheQsosAndKeepsItsChecks) {
    RecordFile file;
    {
        ProgressRecord record;
        ASSERT_EQ(record.open(file.path), RecordStatus::Open);
        ASSERT_TRUE(record.store(makeCheck(juneNoon(3), progress::kRandomDrill, "abc", "abd")));
        QSqlQuery query(record.database());
        ASSERT_TRUE(query.exec(QStringLiteral("DROP TABLE qsos")));
        ASSERT_TRUE(query.exec(QStringLiteral("DROP TABLE pileup_runs")));
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version = 6")));
    }
    ProgressRecord record;
    ASSERT_EQ(record.open(file.path), RecordStatus::Open) << record.message().toStdString();
    EXPECT_EQ(progress::schemaVersion(record.database()), progress::kSchemaVersion);
    EXPECT_EQ(rowCount(record, QStringLiteral("checks")), 1);
    EXPECT_EQ(rowCount(record, QStringLiteral("qsos")), 0);
    EXPECT_TRUE(record.storeQso(qso(juneNoon(4), 3, 90.0)));
    EXPECT_EQ(rowCount(record, QStringLiteral("qsos")), 1);
}

// Each day sums its QSOs' fields; a day without a copy has no copy score, not a zero.
TEST(QsoRecord, QsosAreShownByDayAcrossReopening) {
    RecordFile file;
    {
        ProgressRecord record;
        ASSERT_EQ(record.open(file.path), RecordStatus::Open);
        ASSERT_TRUE(record.storeQso(qso(juneNoon(1), 4, 80.0)));
        ASSERT_TRUE(record.storeQso(qso(juneNoon(1).addSecs(600), 2, 60.0)));
        ASSERT_TRUE(record.storeQso(qso(juneNoon(5), 1, std::nullopt)));
    }
    ProgressRecord record;
    ASSERT_EQ(record.open(file.path), RecordStatus::Open);
    progress::ProgressQuery query = wholeYear();
    query.drill = progress::kQsoDrill;
    const progress::ProgressFigures figures = record.figures(query);
    ASSERT_EQ(figures.qsoDays.size(), 2u);
    EXPECT_EQ(figures.qsoDays[0].qsos, 2);
    EXPECT_DOUBLE_EQ(*figures.qsoDays[0].fieldsPercent(), 75.0);
    EXPECT_DOUBLE_EQ(*figures.qsoDays[0].copyPercent, 70.0);
    EXPECT_FALSE(figures.qsoDays[1].copyPercent.has_value());
    EXPECT_TRUE(figures.sprintDays.empty());
    EXPECT_EQ(progress::qsoDayLines(figures).front().toStdString(),
              juneNoon(1).date().toString(Qt::ISODate).toStdString() +
                  ": 2 QSOs, 75% of the log's fields right, copy 70%");
    query.drill = progress::kSprintDrill;
    EXPECT_TRUE(record.figures(query).qsoDays.empty());
}

} // namespace
} // namespace tonewick::test
