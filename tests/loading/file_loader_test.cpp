/*
 * Drives a FileLoader through its signals: a test starts a load, lets the event loop run until
 * loaded, failed or cancelled arrives, then compares what came with it. Some tests load real names
 * and files from a temporary folder; others pass the constructor a load function that runs until
 * cancelled, throws, or sees little free memory. The spies are made before start(), because
 * started is emitted during that call and the outcome follows from the event loop.
 */
#include "loading/file_loader.h"
#include "morse/morse_encoder.h"
#include "support/temp_folder.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <new>
#include <thread>

using tonewick::loading::FileLoader;
using tonewick::loading::LoadProgress;
using tonewick::test::TempFolder;

namespace {

// Stands in for a file so large that it loads until cancelled.
std::optional<std::string> loadUntilCancelled(const std::string&, const LoadProgress& keepGoing) {
    // Ends only when keepGoing returns false, so a test that uses it must cancel or destroy the
    // loader. The empty result means cancelled, not failed.
    while (keepGoing(0.3)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

std::optional<std::string> runOutOfMemory(const std::string&, const LoadProgress&) {
    throw std::bad_alloc();
}

} // namespace

class FileLoaderTest : public QObject {
    Q_OBJECT
private slots:
    void loadsAFileAsAScript();
    void reportsErrorsByTheirText_data();
    void reportsErrorsByTheirText();
    void reportsRunningOutOfMemory();
    void refusesAScriptTooLargeForMemory();
    void refusesASecondLoadWhileOneRuns();
    void reportsProgressAndNameAtStart();
    void endsARunningLoadWhenDestroyed();

private:
    TempFolder folder;
};

void FileLoaderTest::loadsAFileAsAScript() {
    FileLoader loader;
    QSignalSpy loaded(&loader, &FileLoader::loaded);
    QVERIFY(loader.start(QString::fromStdString(folder.write("sos.txt", "SOS"))));
    QVERIFY(loader.isLoading());
    QVERIFY(loaded.wait());
    QVERIFY(!loader.isLoading());
    QCOMPARE(loader.takeScript(), tonewick::morse::encodeTextToScript("SOS"));
}

// Qt Test pairs this with the slot of the same name without _data and runs that slot once for each
// row.
void FileLoaderTest::reportsErrorsByTheirText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    const QString dir = QString::fromStdString(folder.path().string());
    QTest::newRow("missing") << dir + "/missing.txt"
                             << "File not found";
    QTest::newRow("empty name") << ""
                                << "Invalid filename";
    QTest::newRow("folder") << dir << "File access denied";
}

void FileLoaderTest::reportsErrorsByTheirText() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    FileLoader loader;
    QSignalSpy failed(&loader, &FileLoader::failed);
    QSignalSpy loaded(&loader, &FileLoader::loaded);
    loader.start(name);
    QVERIFY(failed.wait());
    QCOMPARE(failed.at(0).at(0).toString(), message);
    QCOMPARE(loaded.count(), 0);
}

void FileLoaderTest::reportsRunningOutOfMemory() {
    FileLoader loader(runOutOfMemory);
    QSignalSpy failed(&loader, &FileLoader::failed);
    loader.start("huge.txt");
    QVERIFY(failed.wait());
    QCOMPARE(failed.at(0).at(0).toString(), "Out of memory");
}

// The refusal comes before any memory is taken, and the user reads it in numbers.
void FileLoaderTest::refusesAScriptTooLargeForMemory() {
    const auto oneMiBFree = [](const std::string& name, const LoadProgress& keepGoing) {
        return tonewick::loading::loadFileScript(
            name, keepGoing, [] { return std::optional<std::uint64_t>(1 << 20); });
    };
    FileLoader loader(oneMiBFree);
    QSignalSpy failed(&loader, &FileLoader::failed);
    QSignalSpy loaded(&loader, &FileLoader::loaded);
    // An E takes eight ticks of one byte, so 1,048,576 of them need 8 MiB, and the end mark one
    // byte more. That no longer fits in 8 MiB, and the message says 9.
    loader.start(QString::fromStdString(folder.write("large.txt", std::string(1 << 20, 'E'))));
    QVERIFY(failed.wait());
    QCOMPARE(failed.at(0).at(0).toString(),
             "This file is too large to play: its Morse needs 9 MiB and 1 MiB are free.");
    QCOMPARE(loaded.count(), 0);
}

void FileLoaderTest::refusesASecondLoadWhileOneRuns() {
    FileLoader loader(loadUntilCancelled);
    QSignalSpy cancelled(&loader, &FileLoader::cancelled);
    QSignalSpy loaded(&loader, &FileLoader::loaded);
    QVERIFY(loader.start("first.txt"));
    // A refused start must leave the first load running: the cancel below still has a load to end,
    // and cancelled is still emitted.
    QVERIFY(!loader.start("second.txt"));
    loader.cancel();
    QVERIFY(cancelled.wait());
    QCOMPARE(loaded.count(), 0);
    QVERIFY(!loader.isLoading());
}

void FileLoaderTest::reportsProgressAndNameAtStart() {
    FileLoader loader(loadUntilCancelled);
    QSignalSpy started(&loader, &FileLoader::started);
    QSignalSpy progress(&loader, &FileLoader::progressChanged);
    QSignalSpy cancelled(&loader, &FileLoader::cancelled);
    loader.start("large.txt");
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.at(0).at(0).toString(), "large.txt");
    // Progress is sent in thousandths, so the fraction 0.3 arrives as 300. The macro keeps the
    // event loop running while it retries, which lets the signals in.
    QTRY_VERIFY(!progress.isEmpty() && progress.last().at(0).toInt() == 300);
    loader.cancel();
    QVERIFY(cancelled.wait());
}

void FileLoaderTest::endsARunningLoadWhenDestroyed() {
    auto loader = std::make_unique<FileLoader>(loadUntilCancelled);
    loader->start("large.txt");
    // The load function never ends by itself, so the destructor has to cancel it. There is nothing
    // to compare: the test passes by returning from here instead of hanging.
    loader.reset();
}

QTEST_GUILESS_MAIN(FileLoaderTest)
#include "file_loader_test.moc"
