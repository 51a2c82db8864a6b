#include "record_fixture.h"

#include "progress/record_export.h"

#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace tonewick::test {
namespace {

using progress::kLessonDrill;
using progress::kRandomDrill;
using progress::ProgressQuery;
using progress::ProgressRecord;
using progress::RecordStatus;

struct Bar {
    char character;
    int right;
    int sent;
    bool operator==(const Bar&) const = default;
};

std::vector<Bar> bars(const progress::ProgressFigures& figures) {
    std::vector<Bar> result;
    for (const auto& c : figures.characters) {
        result.push_back({c.character, c.right, c.sent});
    }
    return result;
}

std::vector<QString> confusionLines(const progress::ProgressFigures& figures) {
    std::vector<QString> lines;
    for (const auto& confusion : figures.confusions) {
        lines.push_back(progress::describeConfusion(confusion));
    }
    return lines;
}

// Three days of practice: h copied as 5 twice, s once as 5, an e missed.
class RecordFigures : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(record.open(file.path), RecordStatus::Open) << record.message().toStdString();
        for (const auto& check : {makeCheck(juneNoon(1), kRandomDrill, "hhhhe", "5h5he"),
                                  makeCheck(juneNoon(2), kLessonDrill, "sssh", "s5sh", 3),
                                  makeCheck(juneNoon(3), kRandomDrill, "ee", "e")}) {
            ASSERT_TRUE(record.store(check));
        }
    }

    RecordFile file;
    ProgressRecord record;
};

TEST_F(RecordFigures, CharactersWeakestFirstThenByCharacter) {
    EXPECT_EQ(bars(record.figures(wholeYear())),
              (std::vector<Bar>{{'h', 3, 5}, {'e', 2, 3}, {'s', 2, 3}}));
    EXPECT_EQ(bars(record.figures(wholeYear(kRandomDrill))),
              (std::vector<Bar>{{'h', 2, 4}, {'e', 2, 3}}));
    EXPECT_EQ(bars(record.figures({QDate(2026, 6, 2), QDate(2026, 6, 2), {}})),
              (std::vector<Bar>{{'s', 2, 3}, {'h', 1, 1}}));
    EXPECT_TRUE(record.figures({QDate(2026, 6, 4), QDate(2026, 7, 1), {}}).characters.empty());
}

// A range of whole years, whole months and odd days: the years from the yearly counts, the
// months around them from the monthly counts, the days around those from the daily ones,
// nothing twice.
TEST_F(RecordFigures, RangesMixingYearsMonthsAndDaysCountEachCharacterOnce) {
    for (const auto& [date, sent, copied] :
         std::vector<std::tuple<QDate, std::string_view, std::string_view>>{
             {QDate(2024, 12, 31), "h", "h"},
             {QDate(2025, 1, 1), "hh", "5h"},
             {QDate(2025, 12, 31), "h", "h"},
             {QDate(2026, 5, 31), "h", "h"},
             {QDate(2026, 7, 1), "hh", "5h"},
             {QDate(2026, 7, 2), "h", "5"},
             {QDate(2027, 1, 1), "h", "h"}}) {
        ASSERT_TRUE(
            record.store(makeCheck(QDateTime(date, QTime(9, 0)), kRandomDrill, sent, copied)));
    }
    const std::vector<std::pair<ProgressQuery, Bar>> cases{
        {{QDate(2026, 5, 31), QDate(2026, 7, 1), {}}, {'h', 5, 8}},
        {{QDate(2026, 6, 1), QDate(2026, 6, 30), {}}, {'h', 3, 5}},
        {{QDate(2026, 5, 1), QDate(2026, 7, 31), {}}, {'h', 5, 9}},
        {{QDate(2026, 6, 2), QDate(2026, 7, 2), {}}, {'h', 2, 4}},
        {{QDate(2026, 5, 31), QDate(2026, 6, 30), kRandomDrill}, {'h', 3, 5}},
        {{QDate(2025, 1, 1), QDate(2026, 12, 31), {}}, {'h', 7, 12}},
        {{QDate(2024, 12, 31), QDate(2027, 1, 1), {}}, {'h', 9, 14}},
        {{QDate(2024, 12, 1), QDate(2026, 6, 30), {}}, {'h', 7, 10}},
        {{QDate(2025, 1, 2), QDate(2025, 12, 31), {}}, {'h', 1, 1}},
        {{QDate(2025, 1, 1), QDate(2026, 12, 31), kRandomDrill}, {'h', 6, 11}},
    };
    for (const auto& [query, bar] : cases) {
        SCOPED_TRACE(query.from.toString(Qt::ISODate).toStdString() + " to " +
                     query.to.toString(Qt::ISODate).toStdString());
        const auto figures = record.figures(query);
        const auto h = std::find_if(figures.characters.begin(), figures.characters.end(),
                                    [](const auto& c) { return c.character == 'h'; });
        ASSERT_NE(h, figures.characters.end());
        EXPECT_EQ((Bar{h->character, h->right, h->sent}), bar);
        int sentOnDays = 0;
        for (const auto& day : figures.days) {
            sentOnDays += day.sent;
        }
        int sentOfCharacters = 0;
        for (const auto& c : figures.characters) {
            sentOfCharacters += c.sent;
        }
        EXPECT_EQ(sentOnDays, sentOfCharacters);
    }
}

TEST_F(RecordFigures, ConfusionsInWordsMostFrequentFirst) {
    EXPECT_EQ(confusionLines(record.figures(wholeYear())),
              (std::vector<QString>{QStringLiteral("H copied as 5: 2 of 5"),
                                    QStringLiteral("S copied as 5: 1 of 3")}));
    EXPECT_EQ(confusionLines(record.figures(wholeYear(kLessonDrill))),
              (std::vector<QString>{QStringLiteral("S copied as 5: 1 of 3")}));
}

TEST_F(RecordFigures, DaysInOrderWithTheirAccuracy) {
    const auto days = record.figures(wholeYear()).days;
    ASSERT_EQ(days.size(), 3u);
    const std::vector<std::pair<int, int>> expected{{3, 5}, {3, 4}, {1, 2}};
    for (std::size_t i = 0; i < days.size(); ++i) {
        EXPECT_EQ(days[i].day, QDate(2026, 6, static_cast<int>(i) + 1));
        EXPECT_EQ(std::make_pair(days[i].right, days[i].sent), expected[i]) << i;
    }
}

TEST_F(RecordFigures, SurviveReopeningInWriteAheadMode) {
    ProgressRecord reopened;
    record.close();
    ASSERT_EQ(reopened.open(file.path), RecordStatus::Open);
    EXPECT_EQ(bars(reopened.figures(wholeYear())),
              (std::vector<Bar>{{'h', 3, 5}, {'e', 2, 3}, {'s', 2, 3}}));
    QSqlQuery mode(reopened.database());
    ASSERT_TRUE(mode.exec(QStringLiteral("PRAGMA journal_mode")) && mode.next());
    EXPECT_EQ(mode.value(0).toString(), QStringLiteral("wal"));
}

TEST(RecordErrorRates, LookAtEachCharactersLatestChecksOnly) {
    RecordFile file;
    ProgressRecord record;
    ASSERT_EQ(record.open(file.path), RecordStatus::Open);
    const std::string tenH(10, 'h');
    // 150 h copied wrong, then 100 right: of the latest 200, half are wrong.
    for (int i = 0; i < 15; ++i) {
        ASSERT_TRUE(record.store(makeCheck(juneNoon(1), kRandomDrill, tenH, std::string(10, '5'))));
    }
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(record.store(makeCheck(juneNoon(2), kRandomDrill, tenH, tenH)));
    }
    ASSERT_TRUE(record.store(makeCheck(juneNoon(3), kRandomDrill, "ee", "e")));
    const auto rates = record.recentErrorRates();
    EXPECT_DOUBLE_EQ(rates.at('h'), 0.5);
    EXPECT_DOUBLE_EQ(rates.at('e'), 0.5);
    EXPECT_EQ(rates.count('5'), 0u); // copied, never sent
    EXPECT_EQ(record.recentErrorRates("h").size(), 1u);
}

// The copy check marks in capitals; the record keeps small letters and the mark values its
// files have always held (0 right, 1 wrong, 2 missed, 3 extra), so older files read the same.
TEST(RecordStorage, ACheckIsKeptInSmallLettersWithTheFilesMarkValues) {
    RecordFile file;
    ProgressRecord record;
    ASSERT_EQ(record.open(file.path), RecordStatus::Open);
    ASSERT_TRUE(record.store(makeCheck(juneNoon(1), kRandomDrill, "hE5s", "H55sX")));
    QSqlQuery marks(record.database());
    ASSERT_TRUE(
        marks.exec(QStringLiteral("SELECT sent, copied, mark FROM marks ORDER BY position")));
    const std::vector<std::tuple<int, int, int>> expected{
        {'h', 'h', 0}, {'e', '5', 1}, {'5', '5', 0}, {'s', 's', 0}, {0, 'x', 3}};
    for (const auto& row : expected) {
        ASSERT_TRUE(marks.next());
        EXPECT_EQ(
            std::make_tuple(marks.value(0).toInt(), marks.value(1).toInt(), marks.value(2).toInt()),
            row);
    }
    EXPECT_FALSE(marks.next());
    ASSERT_TRUE(record.store(makeCheck(juneNoon(2), kRandomDrill, "ab", "")));
    ASSERT_TRUE(marks.exec(
        QStringLiteral("SELECT sent, copied, mark FROM marks JOIN checks ON checks.id = check_id "
                       "WHERE day = (SELECT MAX(day) FROM checks) ORDER BY position")));
    for (const char sent : {'a', 'b'}) {
        ASSERT_TRUE(marks.next());
        EXPECT_EQ(
            std::make_tuple(marks.value(0).toInt(), marks.value(1).toInt(), marks.value(2).toInt()),
            std::make_tuple(int{sent}, 0, 2));
    }
    EXPECT_EQ(bars(record.figures(wholeYear())).front(), (Bar{'a', 0, 1}));
}

TEST(RecordCsv, OneQuotedLinePerCharacterInTheRangeAndDrill) {
    RecordFile file;
    ProgressRecord record;
    ASSERT_EQ(record.open(file.path), RecordStatus::Open);
    ASSERT_TRUE(record.store(makeCheck(juneNoon(1), kLessonDrill, ",a", ".ab", 4)));
    ASSERT_TRUE(record.store(makeCheck(juneNoon(2), kRandomDrill, "e", "e")));
    const QString csv = QString::fromStdString((file.folder.path() / "out.csv").string());
    std::atomic_bool cancel{false};
    ASSERT_EQ(record.exportCsv(wholeYear(kLessonDrill), csv, cancel), QString());
    QFile out(csv);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(out.readAll()).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5); // header, three characters, the empty end
    EXPECT_EQ(lines[0], progress::kCsvHeader);
    const QString time = lines[1].section(QLatin1Char(','), 0, 0);
    EXPECT_EQ(QDateTime::fromString(time, Qt::ISODateWithMs), juneNoon(1));
    // Letters as the window shows them; a lesson's check has no reaction time or fist.
    const QString none = QStringLiteral(",,,,,,,,,,,,,");
    EXPECT_EQ(lines[1].section(QLatin1Char(','), 1),
              QStringLiteral("lesson,4,0,\",\",.,wrong,20,15") + none);
    EXPECT_EQ(lines[2].section(QLatin1Char(','), 1),
              QStringLiteral("lesson,4,1,A,A,right,20,15") + none);
    EXPECT_EQ(lines[3].section(QLatin1Char(','), 1),
              QStringLiteral("lesson,4,2,,B,extra,20,15") + none);
}

// Every drill's own measures stand beside its characters: the sprint item's speed, the
// recognition answer's reaction time (none when no key came in time), the fist of a sending
// check.
TEST(RecordCsv, EveryDrillsMeasuresBesideItsCharacters) {
    RecordFile file;
    ProgressRecord record;
    ASSERT_EQ(record.open(file.path), RecordStatus::Open);
    progress::CheckRecord sprint = makeCheck(juneNoon(1), progress::kSprintDrill, "k1a", "k1a");
    sprint.characterWpm = sprint.effectiveWpm = 31;
    ASSERT_TRUE(record.store(sprint));
    ASSERT_TRUE(record.storeRecognitionAnswer(
        {juneNoon(2), 'M', 'M', 412, true},
        makeCheck(juneNoon(2), progress::kRecognitionDrill, "M", "M")));
    ASSERT_TRUE(record.storeRecognitionAnswer(
        {juneNoon(3), 'U', 0, std::nullopt, false},
        makeCheck(juneNoon(3), progress::kRecognitionDrill, "U", "")));
    progress::CheckRecord sending = makeCheck(juneNoon(4), progress::kSendingDrill, "e", "e");
    sending.fist =
        progress::FistMeasures{18.5, 2.9, 0.5, 1.1, 3.2, 6.5, 0.1, 0.2, 0.3, 0.4, 0.5, 83};
    ASSERT_TRUE(record.store(sending));
    const QString csv = QString::fromStdString((file.folder.path() / "all.csv").string());
    std::atomic_bool cancel{false};
    ASSERT_EQ(record.exportCsv(wholeYear(), csv, cancel), QString());
    QFile out(csv);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(out.readAll()).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 8); // header, six characters, the empty end
    const auto after = [&lines](int line) { return lines[line].section(QLatin1Char(','), 1); };
    EXPECT_EQ(after(1), QStringLiteral("sprint,0,0,K,K,right,31,31,,,,,,,,,,,,,"));
    EXPECT_EQ(after(4), QStringLiteral("recognition,0,0,M,M,right,20,15,412,,,,,,,,,,,,"));
    EXPECT_EQ(after(5), QStringLiteral("recognition,0,0,U,,missed,20,15,,,,,,,,,,,,,"));
    EXPECT_EQ(after(6),
              QStringLiteral("sending,0,0,E,E,right,20,15,,18.5,2.9,0.5,1.1,3.2,6.5,0.1,0.2,0.3,"
                             "0.4,0.5,83"));
}

TEST(RecordCsv, ACancelledExportLeavesNoFile) {
    RecordFile file;
    ProgressRecord record;
    ASSERT_EQ(record.open(file.path), RecordStatus::Open);
    ASSERT_TRUE(record.store(makeCheck(juneNoon(1), kRandomDrill, "abc", "abc")));
    const QString csv = QString::fromStdString((file.folder.path() / "out.csv").string());
    std::atomic_bool cancel{true};
    EXPECT_FALSE(record.exportCsv(wholeYear(), csv, cancel).isEmpty());
    EXPECT_FALSE(QFile::exists(csv));
}

TEST(RecordLessons, BestScoresAndUnlockedLessonsOnlyRise) {
    RecordFile file;
    {
        ProgressRecord record;
        ASSERT_EQ(record.open(file.path), RecordStatus::Open);
        EXPECT_EQ(record.lessonProgress(), progress::LessonProgress{});
        ASSERT_TRUE(record.storeLessonScore(1, 92.0, 2));
        ASSERT_TRUE(record.storeLessonScore(1, 70.0, 2));
        ASSERT_TRUE(record.storeLessonScore(2, 60.0, 1));
    }
    ProgressRecord record;
    ASSERT_EQ(record.open(file.path), RecordStatus::Open);
    const progress::LessonProgress expected{2, {{1, 92.0}, {2, 60.0}}};
    EXPECT_EQ(record.lessonProgress(), expected);
}

TEST(RecordLessons, SettingsMoveInOnceMergedWithTheRecord) {
    RecordFile file;
    ProgressRecord record;
    ASSERT_EQ(record.open(file.path), RecordStatus::Open);
    ASSERT_TRUE(record.storeLessonScore(1, 80.0, 1));
    ASSERT_TRUE(record.moveLessonProgress({3, {{1, 95.0}, {2, 90.0}}}));
    // A second move, say from settings another build wrote later, changes nothing.
    ASSERT_TRUE(record.moveLessonProgress({9, {{1, 100.0}, {5, 100.0}}}));
    const progress::LessonProgress expected{3, {{1, 95.0}, {2, 90.0}}};
    EXPECT_EQ(record.lessonProgress(), expected);
}

} // namespace
} // namespace tonewick::test
