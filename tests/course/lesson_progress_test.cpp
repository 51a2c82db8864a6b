#include "course/lesson_progress_store.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace tonewick::course;

struct Score {
    int lesson;
    double percent;
};

TEST(LessonProgress, PassingUnlocksTheNextLessonOnce) {
    const struct {
        const char* name;
        std::vector<Score> scores;
        int highestUnlocked;
        std::map<int, double> best;
    } cases[] = {
        {"nothing yet", {}, 1, {}},
        {"below the pass mark", {{1, 89.9}}, 1, {{1, 89.9}}},
        {"at the pass mark", {{1, 90.0}}, 2, {{1, 90.0}}},
        {"best score kept", {{1, 95}, {1, 60}}, 2, {{1, 95}}},
        {"a lower lesson locks nothing", {{1, 95}, {2, 91}, {1, 40}}, 3, {{1, 95}, {2, 91}}},
        {"the last lesson", {{40, 100}}, 40, {{40, 100}}},
        {"no such lesson", {{0, 100}, {41, 100}, {-3, 100}}, 1, {}},
        {"scores out of range", {{3, 140}, {4, -5}}, 4, {{3, 100}, {4, 0}}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        MemoryProgressStore store;
        for (const Score& score : expected.scores) {
            store.recordScore(score.lesson, score.percent);
        }
        EXPECT_EQ(store.highestUnlockedLesson(), expected.highestUnlocked);
        EXPECT_EQ(store.progress().best, expected.best);
    }
}

TEST(LessonProgress, RecordTellsWhetherALessonWasUnlocked) {
    LessonProgress progress;
    EXPECT_FALSE(progress.record(1, 50));
    EXPECT_TRUE(progress.record(1, 90));
    EXPECT_FALSE(progress.record(1, 100));
    EXPECT_TRUE(progress.isUnlocked(2));
    EXPECT_FALSE(progress.isUnlocked(3));
    EXPECT_FALSE(progress.isUnlocked(0));
}

class SettingsProgressStoreTest : public testing::Test {
protected:
    std::unique_ptr<QSettings> openFile() const {
        return std::make_unique<QSettings>(folder.filePath(QStringLiteral("Tonewick.conf")),
                                           QSettings::IniFormat);
    }
    QTemporaryDir folder;
};

TEST_F(SettingsProgressStoreTest, AFirstRunStartsAtLessonOne) {
    SettingsProgressStore store(openFile());
    EXPECT_EQ(store.highestUnlockedLesson(), 1);
    EXPECT_EQ(store.bestScore(1), std::nullopt);
}

// What one run kept, the next run finds, under the keys the header names.
TEST_F(SettingsProgressStoreTest, ProgressStaysAcrossRuns) {
    {
        SettingsProgressStore store(openFile());
        store.recordScore(1, 92.5);
        store.recordScore(2, 71);
    }
    const auto file = openFile();
    EXPECT_EQ(file->value(QStringLiteral("lessons/highestUnlocked")).toInt(), 2);
    EXPECT_DOUBLE_EQ(file->value(QStringLiteral("lessons/best/1")).toDouble(), 92.5);
    EXPECT_DOUBLE_EQ(file->value(QStringLiteral("lessons/best/2")).toDouble(), 71);

    SettingsProgressStore again(openFile());
    EXPECT_EQ(again.highestUnlockedLesson(), 2);
    EXPECT_EQ(again.bestScore(1), 92.5);
    EXPECT_EQ(again.bestScore(2), 71.0);
    EXPECT_EQ(again.bestScore(3), std::nullopt);
}

// A score is on disk as soon as it is recorded, not only when the store goes.
TEST_F(SettingsProgressStoreTest, AScoreIsWrittenAtOnce) {
    SettingsProgressStore store(openFile());
    store.recordScore(1, 100);
    EXPECT_EQ(SettingsProgressStore::read(*openFile()).highestUnlocked, 2);
}

TEST_F(SettingsProgressStoreTest, BadValuesReadAsMissing) {
    {
        const auto file = openFile();
        file->setValue(QStringLiteral("lessons/highestUnlocked"), 41);
        file->setValue(QStringLiteral("lessons/best/1"), QStringLiteral("good"));
        file->setValue(QStringLiteral("lessons/best/2"), 101);
        file->setValue(QStringLiteral("lessons/best/3"), 55.5);
        file->setValue(QStringLiteral("lessons/best/41"), 80);
    }
    const LessonProgress progress = SettingsProgressStore::read(*openFile());
    EXPECT_EQ(progress.highestUnlocked, 1);
    EXPECT_EQ(progress.best, (std::map<int, double>{{3, 55.5}}));
}

} // namespace
