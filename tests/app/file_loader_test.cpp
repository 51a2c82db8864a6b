#include "app/file_loader.h"
#include "morse/morse_encoder.h"
#include "temp_folder.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <new>
#include <thread>

using tonewick::app::FileLoader;
using tonewick::app::LoadProgress;
using tonewick::test::TempFolder;

namespace {

// Stands in for a file so large that it loads until cancelled.
std::optional<std::string> loadUntilCancelled(const std::string&, const LoadProgress& keepGoing) {
    while (keepGoing(0.3)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

std::optional<std::string> runOutOfMemory(const std::string&, const LoadProgress&) {
    throw std::bad_alloc();
}

QPushButton* cancelButton(QProgressDialog* dialog) {
    return dialog->findChild<QPushButton*>();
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
    void showsProgressForALongLoadAndCancelsFromIt();
    void escapeCancels();
    void endsARunningLoadWhenDestroyed();

private:
    TempFolder folder;
};

void FileLoaderTest::loadsAFileAsAScript() {
    FileLoader loader(nullptr);
    QSignalSpy loaded(&loader, &FileLoader::loaded);
    QVERIFY(loader.start(QString::fromStdString(folder.write("sos.txt", "SOS"))));
    QVERIFY(loader.isLoading());
    QVERIFY(loaded.wait());
    QVERIFY(!loader.isLoading());
    QCOMPARE(loader.takeScript(), tonewick::morse::encodeTextToScript("SOS"));
    QCOMPARE(loader.progressDialog(), nullptr);
}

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
    FileLoader loader(nullptr);
    QSignalSpy failed(&loader, &FileLoader::failed);
    QSignalSpy loaded(&loader, &FileLoader::loaded);
    loader.start(name);
    QVERIFY(failed.wait());
    QCOMPARE(failed.at(0).at(0).toString(), message);
    QCOMPARE(loaded.count(), 0);
}

void FileLoaderTest::reportsRunningOutOfMemory() {
    FileLoader loader(nullptr, runOutOfMemory);
    QSignalSpy failed(&loader, &FileLoader::failed);
    loader.start("huge.txt");
    QVERIFY(failed.wait());
    QCOMPARE(failed.at(0).at(0).toString(), "Out of memory");
}

// The refusal comes before any memory is taken, and the user reads it in numbers.
void FileLoaderTest::refusesAScriptTooLargeForMemory() {
    const auto oneMiBFree = [](const std::string& name, const LoadProgress& keepGoing) {
        return tonewick::app::loadFileScript(name, keepGoing,
                                             [] { return std::optional<std::uint64_t>(1 << 20); });
    };
    FileLoader loader(nullptr, oneMiBFree);
    QSignalSpy failed(&loader, &FileLoader::failed);
    QSignalSpy loaded(&loader, &FileLoader::loaded);
    loader.start(QString::fromStdString(folder.write("large.txt", std::string(1 << 20, 'E'))));
    QVERIFY(failed.wait());
    QCOMPARE(failed.at(0).at(0).toString(),
             "This file is too large to play: its Morse needs 9 MiB and 1 MiB are free.");
    QCOMPARE(loaded.count(), 0);
}

void FileLoaderTest::refusesASecondLoadWhileOneRuns() {
    FileLoader loader(nullptr, loadUntilCancelled);
    QSignalSpy cancelled(&loader, &FileLoader::cancelled);
    QSignalSpy loaded(&loader, &FileLoader::loaded);
    QVERIFY(loader.start("first.txt"));
    QVERIFY(!loader.start("second.txt"));
    loader.cancel();
    QVERIFY(cancelled.wait());
    QCOMPARE(loaded.count(), 0);
    QVERIFY(!loader.isLoading());
}

void FileLoaderTest::showsProgressForALongLoadAndCancelsFromIt() {
    QWidget window;
    window.show();
    FileLoader loader(&window, loadUntilCancelled);
    QSignalSpy cancelled(&loader, &FileLoader::cancelled);
    loader.start("large.txt");
    QProgressDialog* dialog = loader.progressDialog();
    QVERIFY(!dialog->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 5000);
    QTRY_COMPARE(dialog->value(), 300);
    QVERIFY(window.isEnabled());
    QTest::mouseClick(cancelButton(dialog), Qt::LeftButton);
    QVERIFY(cancelled.wait());
    QCOMPARE(loader.progressDialog(), nullptr);
}

void FileLoaderTest::escapeCancels() {
    QWidget window;
    window.show();
    FileLoader loader(&window, loadUntilCancelled);
    QSignalSpy cancelled(&loader, &FileLoader::cancelled);
    loader.start("large.txt");
    QProgressDialog* dialog = loader.progressDialog();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 5000);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(cancelled.wait());
}

void FileLoaderTest::endsARunningLoadWhenDestroyed() {
    auto loader = std::make_unique<FileLoader>(nullptr, loadUntilCancelled);
    loader->start("large.txt");
    loader.reset();
}

QTEST_MAIN(FileLoaderTest)
#include "file_loader_test.moc"
