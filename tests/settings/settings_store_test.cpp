#include "settings/settings_store.h"
#include "support/small_disk.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tonewick::settings {
namespace {

using test::FileSizeLimit;
using test::SmallDisk;

UserSettings changed() {
    UserSettings settings;
    settings.tickMs = 31;
    settings.outputName = QStringLiteral("Keyer (ALSA)");
    return settings;
}

// Where a settings file cannot be written, and what the learner is told of it.
struct Place {
    const char* name;
    QString folder;
    QString said;
};

class UnwritableSettings : public testing::Test {
public:
    std::optional<Place> folderInItsPlace() {
        const QString path = QString::fromStdString(plain.path().string());
        QDir(path).mkpath(QStringLiteral("Tonewick.conf"));
        return Place{"a folder in its place", path, QStringLiteral("a folder has its name")};
    }
    std::optional<Place> readOnlyDisk() {
        if (!readOnly.mounted() || !readOnly.setReadOnly(true)) {
            return std::nullopt;
        }
        return Place{"a read-only disk", pathOf(readOnly), QStringLiteral("the disk is read-only")};
    }
    std::optional<Place> fullDisk() {
        if (!disk.mounted()) {
            const QString folder = QString::fromStdString((plain.path() / "limited").string());
            QDir().mkpath(folder);
            limit.emplace(64);
            return Place{"a file-size limit", folder,
                         QStringLiteral("the file would grow past the largest size allowed")};
        }
        disk.fill();
        return Place{"a full disk", pathOf(disk), QStringLiteral("the disk is full")};
    }

    static QString pathOf(const SmallDisk& disk) {
        return QString::fromStdString(disk.path().string());
    }

    test::TempFolder plain;
    SmallDisk readOnly{64 * 1024};
    SmallDisk disk{64 * 1024};
    std::optional<FileSizeLimit> limit; ///< a full disk where none could be mounted
};

// Whoever writes (the store, or a window's own key written later by QSettings itself), the
// learner is told once, in words; the settings stay in use in memory.
TEST_F(UnwritableSettings, AreToldOnceAndKeptInMemory) {
    using Make = std::function<std::optional<Place>(UnwritableSettings&)>;
    const Make places[] = {&UnwritableSettings::folderInItsPlace, &UnwritableSettings::readOnlyDisk,
                           &UnwritableSettings::fullDisk};
    for (const Make& make : places) {
        std::optional<Place> place = make(*this);
        if (!place) {
            std::cout << "skipped a read-only disk: " << disk.failure() << "\n";
            continue;
        }
        const QString file = place->folder + QStringLiteral("/Tonewick.conf");
        SettingsStore store(std::make_shared<QSettings>(file, QSettings::IniFormat));
        QStringList told;
        store.whenWriteFails([&told](const QString& message) { told << message; });

        store.file()->setValue(QStringLiteral("Sprint/Kind"), 2);
        QCoreApplication::processEvents();
        store.write(changed());
        store.write(changed());
        QCoreApplication::processEvents();

        ASSERT_EQ(told.size(), 1) << place->name;
        EXPECT_EQ(told.front().toStdString(),
                  QStringLiteral("Tonewick cannot save its settings in %1: %2. What you change "
                                 "stays in use until Tonewick ends, and is saved as soon as the "
                                 "file can be written.")
                      .arg(file, place->said)
                      .toStdString())
            << place->name;
        EXPECT_EQ(store.read(), changed()) << place->name;
        EXPECT_EQ(store.file()->value(QStringLiteral("Sprint/Kind")).toInt(), 2) << place->name;
        limit.reset();
    }
}

// Once the disk has room again, the next write takes everything kept in memory to the file.
TEST_F(UnwritableSettings, ReachTheFileOnceTheDiskHasRoom) {
    if (!disk.mounted()) {
        GTEST_SKIP() << disk.failure();
    }
    const QString file = pathOf(disk) + QStringLiteral("/Tonewick.conf");
    SettingsStore store(std::make_shared<QSettings>(file, QSettings::IniFormat));
    int told = 0;
    store.whenWriteFails([&told](const QString&) { ++told; });
    disk.fill();
    store.write(changed());
    EXPECT_EQ(told, 1);
    disk.makeRoom();
    store.file()->setValue(QStringLiteral("Sprint/Kind"), 3);
    QCoreApplication::processEvents();
    const QSettings onDisk(file, QSettings::IniFormat);
    EXPECT_EQ(readUserSettings(onDisk), changed());
    EXPECT_EQ(onDisk.value(QStringLiteral("Sprint/Kind")).toInt(), 3);
    EXPECT_EQ(told, 1);
}

} // namespace
} // namespace tonewick::settings
