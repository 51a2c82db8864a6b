#include "forms/file_load_progress.h"
#include "loading/file_loader.h"
#include "morse/morse_encoder.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <thread>

using tonewick::forms::FileLoadProgress;
using tonewick::loading::FileLoader;
using tonewick::loading::LoadProgress;

namespace {

// Stands in for a file so large that it loads until cancelled.
std::optional<std::string> loadUntilCancelled(const std::string&, const LoadProgress& keepGoing) {
    while (keepGoing(0.3)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

std::optional<std::string> loadAtOnce(const std::string&, const LoadProgress&) {
    return tonewick::morse::encodeTextToScript("SOS");
}

} // namespace

class FileLoadProgressTest : public QObject {
    Q_OBJECT
private slots:
    void aShortLoadShowsNoDialog();
    void showsProgressForALongLoadAndCancelsFromIt();
    void escapeCancels();
};

void FileLoadProgressTest::aShortLoadShowsNoDialog() {
    FileLoader loader(loadAtOnce);
    FileLoadProgress progress(loader, nullptr, QStringLiteral("Load File"));
    QSignalSpy loaded(&loader, &FileLoader::loaded);
    loader.start("sos.txt");
    QVERIFY(progress.dialog() != nullptr);
    QVERIFY(!progress.dialog()->isVisible());
    QVERIFY(loaded.wait());
    QCOMPARE(progress.dialog(), nullptr);
}

void FileLoadProgressTest::showsProgressForALongLoadAndCancelsFromIt() {
    QWidget window;
    window.show();
    FileLoader loader(loadUntilCancelled);
    FileLoadProgress progress(loader, &window, QStringLiteral("Load File"));
    QSignalSpy cancelled(&loader, &FileLoader::cancelled);
    loader.start("large.txt");
    QProgressDialog* dialog = progress.dialog();
    QVERIFY(!dialog->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 5000);
    QCOMPARE(dialog->labelText(), "Loading large.txt");
    QTRY_COMPARE(dialog->value(), 300);
    // Stop must stay within reach while a file loads.
    QVERIFY(window.isEnabled());
    QCOMPARE(dialog->windowModality(), Qt::NonModal);
    QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
    QVERIFY(cancelled.wait());
    QCOMPARE(progress.dialog(), nullptr);
}

void FileLoadProgressTest::escapeCancels() {
    QWidget window;
    window.show();
    FileLoader loader(loadUntilCancelled);
    FileLoadProgress progress(loader, &window, QStringLiteral("Load File"));
    QSignalSpy cancelled(&loader, &FileLoader::cancelled);
    loader.start("large.txt");
    QProgressDialog* dialog = progress.dialog();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 5000);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(cancelled.wait());
}

QTEST_MAIN(FileLoadProgressTest)
#include "file_load_progress_test.moc"
