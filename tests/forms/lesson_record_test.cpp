/*
 * Checks how lesson results reach the progress record and come back from it through a
 * ProgressService. Writes are queued, so a test waits for the stored signal or closes the service
 * before it relies on the data being in the file. The marks of a lesson check change the weights
 * of its characters, while scores decide which lesson is unlocked.
 */
#include "support/temp_folder.h"

#include "course/koch_course.h"
#include "forms/lesson_record.h"
#include "progress/progress_service.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using tonewick::copy::CopyCheck;
using tonewick::copy::Mark;
using tonewick::forms::RecordProgressStore;
using tonewick::progress::ProgressService;

constexpr int kWaitMs = 30000;

struct OpenRecord {
    // The order of these members counts: the path needs the folder and open() needs the path. On
    // destruction the service goes first, while the folder with its file still exists.
    tonewick::test::TempFolder folder;
    QString path = QString::fromStdString((folder.path() / "progress.sqlite").string());
    std::unique_ptr<ProgressService> service = open();

    std::unique_ptr<ProgressService> open() {
        auto opened = std::make_unique<ProgressService>();
        QSignalSpy spy(opened.get(), &ProgressService::opened);
        opened->open(path);
        EXPECT_TRUE(spy.wait(kWaitMs));
        return opened;
    }
};

// The record takes the check's marks as they are; it keeps them in small letters itself.
TEST(LessonRecord, ALessonCheckIsKeptWithItsDrillLessonSpeedsAndMarks) {
    // A 0 stands for the side without a character: nothing typed for U, nothing sent for E. The
    // numbers after the marks fit one right among three sent, since the extra E was not sent.
    const CopyCheck check{{{'K', 'K', Mark::Right},
                           {'M', 'N', Mark::Wrong},
                           {'U', 0, Mark::Missed},
                           {0, 'E', Mark::Extra}},
                          1,
                          3};
    const auto record = tonewick::forms::lessonCheckRecord(check, 2, 20.0, 10.0);
    EXPECT_EQ(record.drill, QStringLiteral("lesson"));
    EXPECT_EQ(record.lesson, 2);
    EXPECT_EQ(record.characterWpm, 20.0);
    EXPECT_EQ(record.effectiveWpm, 10.0);
    EXPECT_EQ(record.chars, check.marks);
}

// The course's own weights (a lesson's new character twice) times the record's weights.
TEST(LessonRecord, WeightsMultiplyTheCoursesByTheRecords) {
    OpenRecord open;
    const std::string lesson2 = tonewick::course::lessonCharacters(2);
    const auto plain = tonewick::course::defaultWeights(lesson2);
    const auto weightOf = [](const auto& weights, char c) {
        return weights.count(c) ? weights.at(c) : 1.0; // absent weighs 1
    };
    const auto unweighted = tonewick::forms::lessonWeights(*open.service, lesson2);
    for (const char c : lesson2) {
        EXPECT_DOUBLE_EQ(weightOf(unweighted, c), weightOf(plain, c)) << c;
    }

    QSignalSpy stored(open.service.get(), &ProgressService::checkStored);
    // K is sent twice and copied wrongly once, so its error rate is 1 / 2 = 0.5. M was only typed
    // here, never sent, so its weight has to stay the course's own.
    CopyCheck check{{{'K', 'M', Mark::Wrong}, {'K', 'K', Mark::Right}}, 1, 2};
    open.service->storeCheck(tonewick::forms::lessonCheckRecord(check, 2, 20, 20));
    ASSERT_TRUE(stored.wait(kWaitMs));
    const auto weighted = tonewick::forms::lessonWeights(*open.service, lesson2);
    const double kWeight = tonewick::progress::weightForErrorRate(0.5);
    for (const char c : lesson2) {
        const double own = weightOf(plain, c);
        EXPECT_DOUBLE_EQ(weightOf(weighted, c), c == 'K' ? own * kWeight : own) << c;
    }
}

TEST(LessonRecord, TheStoreKeepsBestScoresAndUnlocksInTheRecord) {
    OpenRecord open;
    {
        RecordProgressStore store(*open.service);
        EXPECT_EQ(store.highestUnlockedLesson(), 1);
        EXPECT_TRUE(store.recordScore(1, 95.0));
        EXPECT_FALSE(store.recordScore(1, 50.0));
        EXPECT_FALSE(store.recordScore(0, 100.0)); // the learner's own characters
        EXPECT_EQ(store.highestUnlockedLesson(), 2);
        EXPECT_EQ(store.bestScore(1), 95.0);
    }
    // The store above was made on this service, so its block has to end before the reset.
    open.service.reset(); // every queued write is done when the record closes
    open.service = open.open();
    RecordProgressStore store(*open.service);
    EXPECT_EQ(store.highestUnlockedLesson(), 2);
    EXPECT_EQ(store.bestScore(1), 95.0);
    EXPECT_EQ(store.bestScore(0), std::nullopt);
}

} // namespace
