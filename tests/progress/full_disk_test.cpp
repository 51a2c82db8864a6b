#include "record_fixture.h"
#include "support/small_disk.h"

#include "progress/progress_service.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tonewick::test {
namespace {

using progress::kRandomDrill;
using progress::ProgressRecord;
using progress::RecordStatus;

constexpr std::size_t kDiskBytes = std::size_t{8} << 20;

// A check of a few hundred characters, so that a handful of them needs new pages of the log.
progress::CheckRecord longCheck(int minute) {
    const std::string sent(300, 'K');
    return makeCheck(juneNoon(1).addSecs(60 * minute), kRandomDrill, sent, sent);
}

// A record on a disk of its own, which a test fills and empties again.
class RecordOnASmallDisk : public testing::Test {
protected:
    void SetUp() override {
        if (!disk.mounted()) {
            GTEST_SKIP() << disk.failure();
        }
    }

    SmallDisk disk{kDiskBytes};
    QString path = QString::fromStdString((disk.path() / "progress.sqlite").string());
};

// The record's files can grow no more: its disk filled, or, where no disk can be mounted, no
// file may pass 16 KiB (the record's log, already longer, can take no new page; nor can the
// disk's own probe).
class FullForTheRecord {
public:
    explicit FullForTheRecord(SmallDisk& disk) : disk_(disk) {
        if (disk_.mounted()) {
            disk_.fill();
        } else {
            limit_.emplace(std::size_t{16} << 10);
        }
    }
    std::string reason() const {
        return disk_.mounted() ? "the disk is full"
                               : "the file would grow past the largest size allowed";
    }
    void makeRoom() {
        disk_.makeRoom();
        limit_.reset();
    }

private:
    SmallDisk& disk_;
    std::optional<FileSizeLimit> limit_;
};

// A full disk: every check waits in memory, in order, with the disk's words, and all of them
// are in the file once the disk has room again.
TEST(RecordOnAFullDisk, ChecksTheDiskRefusesWaitAndAreStoredWhenItHasRoom) {
    SmallDisk disk{kDiskBytes};
    TempFolder plain;
    const std::filesystem::path folder = disk.mounted() ? disk.path() : plain.path();
    const QString path = QString::fromStdString((folder / "progress.sqlite").string());
    ProgressRecord record;
    ASSERT_EQ(record.open(path), RecordStatus::Open) << record.message().toStdString();
    ASSERT_TRUE(record.store(longCheck(0)));
    FullForTheRecord full(disk);
    constexpr int kChecks = 30;
    for (int minute = 1; minute <= kChecks; ++minute) {
        EXPECT_TRUE(record.store(longCheck(minute)));
    }
    ASSERT_GT(record.unwrittenCount(), 0u) << "the full disk took every check";
    EXPECT_EQ(record.unwrittenReason().toStdString(), full.reason());
    const int stored = rowCount(record, QStringLiteral("checks"));
    EXPECT_EQ(stored + static_cast<int>(record.unwrittenCount()), kChecks + 1);
    EXPECT_FALSE(record.writeUnwritten());

    full.makeRoom();
    EXPECT_TRUE(record.writeUnwritten());
    EXPECT_EQ(record.unwrittenCount(), 0u);
    record.close();
    ASSERT_EQ(record.open(path), RecordStatus::Open);
    EXPECT_EQ(rowCount(record, QStringLiteral("checks")), kChecks + 1);
    QSqlQuery inOrder(record.database());
    ASSERT_TRUE(inOrder.exec(QStringLiteral("SELECT time_ms FROM checks ORDER BY id")));
    qint64 last = 0;
    while (inOrder.next()) {
        EXPECT_GT(inOrder.value(0).toLongLong(), last);
        last = inOrder.value(0).toLongLong();
    }
}

// A write the record itself refuses while the disk takes writes would never succeed: it is
// lost at once, and says so, instead of holding every later one up.
TEST(RecordOnAFullDisk, AWriteRefusedWhileTheDiskHasRoomIsLost) {
    const RecordFile file;
    ProgressRecord record;
    ASSERT_EQ(record.open(file.path), RecordStatus::Open);
    QSqlQuery drop(record.database());
    ASSERT_TRUE(drop.exec(QStringLiteral("DROP TABLE marks")));
    EXPECT_FALSE(record.store(longCheck(1)));
    EXPECT_EQ(record.unwrittenCount(), 0u);
}

// A record on a full disk at start says the disk is full, not that its folder is closed.
TEST_F(RecordOnASmallDisk, AFullDiskAtStartIsCalledFull) {
    disk.fill();
    ProgressRecord record;
    EXPECT_EQ(record.open(path), RecordStatus::CannotOpen);
    EXPECT_TRUE(record.message().contains(QStringLiteral(": the disk is full.")))
        << record.message().toStdString();
}

// Through the service: the write is told once, with the window that made it, and stored
// by a later try once the disk has room, with nothing more asked.
TEST_F(RecordOnASmallDisk, TheServiceTellsOnceAndStoresLater) {
    progress::ProgressService service;
    QSignalSpy opened(&service, &progress::ProgressService::opened);
    QSignalSpy held(&service, &progress::ProgressService::writesHeld);
    QSignalSpy storedLater(&service, &progress::ProgressService::heldWritesStored);
    QSignalSpy checks(&service, &progress::ProgressService::checkStored);
    service.open(path);
    ASSERT_TRUE(opened.wait(10000));
    QObject window;
    disk.fill();
    constexpr int kChecks = 30;
    for (int minute = 1; minute <= kChecks; ++minute) {
        service.storeCheckFrom(longCheck(minute), &window);
    }
    QTRY_COMPARE_WITH_TIMEOUT(checks.count(), kChecks, 10000);
    ASSERT_EQ(held.count(), 1);
    EXPECT_EQ(held.at(0).at(1).value<QObject*>(), &window);
    const QString message = held.at(0).at(0).toString();
    EXPECT_TRUE(message.contains(QStringLiteral(": the disk is full. It is kept in memory")))
        << message.toStdString();

    disk.makeRoom();
    EXPECT_TRUE(storedLater.wait(3 * progress::ProgressService::kRetryMs));
    EXPECT_EQ(held.count(), 1);
    QSignalSpy figures(&service, &progress::ProgressService::figuresLoaded);
    service.requestFigures(wholeYear());
    ASSERT_TRUE(figures.wait(10000));
    const auto days = figures.at(0).at(0).value<progress::ProgressFigures>().days;
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].sent, kChecks * 300);
}

} // namespace
} // namespace tonewick::test
