#include "file_readers.h"
#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "support/temp_folder.h"
#include "test_main.h"

#include "playback/script_timeline.h"
#include "playback/short_message.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QUrl>

#include <filesystem>
#include <optional>

using tonewick::app::ExportRunner;

namespace {

// The messages of a MIDI file's track, by time, without the tempo and the end of track.
std::vector<tonewick::testing::MidiEvent> midiMessages(const QString& path) {
    auto events = tonewick::testing::readMidiFile(path.toStdString()).tracks.at(0);
    std::erase_if(events, [](const auto& event) { return event.bytes.at(0) == 0xFF; });
    return events;
}

std::vector<tonewick::testing::MidiEvent> expectedMessages(const std::string& script, int tickMs) {
    std::vector<tonewick::testing::MidiEvent> events;
    for (const auto& timed :
         tonewick::playback::scriptTimeline(script, tonewick::playback::SoundSettings{})) {
        const auto bytes = tonewick::playback::unpackShortMessage(timed.message);
        events.push_back({static_cast<std::uint64_t>(timed.tick * tickMs),
                          {bytes.bytes.begin(), bytes.bytes.begin() + bytes.size}});
    }
    return events;
}

std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// File / Export, and files dropped on the main window, on the offscreen platform.
class ExportWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        folder.emplace();
        fixture.emplace();
        fixture->form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture->form1));
    }
    void cleanup() {
        fixture.reset();
        folder.reset();
    }

    void exportFollowsOpenInTheFileMenu() {
        auto* menu = fixture->form1->findChild<QMenu*>(QStringLiteral("File1"));
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 3);
        QCOMPARE(menu->actions().at(0)->objectName(), QStringLiteral("Open1"));
        QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("&Export..."));
        // What came later follows what was there.
        QCOMPARE(menu->actions().at(2)->text(), QStringLiteral("Export s&poken set..."));
    }

    void exportsTheLoadedFileAtTheSlidersSpeed() {
        load("cq.txt", "CQ DE EA4");
        slider()->setValue(20);
        const QString target = path("cq.mid");
        QCOMPARE(exportAndWait(target), target);
        QCOMPARE(midiMessages(target),
                 expectedMessages(tonewick::morse::encodeTextToScript("CQ DE EA4"), 20));
    }

    // A drill empties the main window's script, encodes into it and plays it.
    void exportsTheDrillLastHeard() {
        load("cq.txt", "CQ DE EA4");
        fixture->setScript("EE");
        fixture->form1->Button4Click();
        const QString target = path("drill.mid");
        QCOMPARE(exportAndWait(target), target);
        QCOMPARE(midiMessages(target),
                 expectedMessages(tonewick::morse::encodeTextToScript("EE"), slider()->value()));
    }

    void theSaveDialogStartsBesideTheLoadedFile() {
        load("cq.txt", "CQ");
        QString startFolder;
        QStringList suggested;
        ModalWatcher dialogs([&](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            startFolder = files.directory().absolutePath();
            suggested = files.selectedFiles();
            typeFileName(files, path("chosen.mid"));
            dialog.accept(); // QFileDialog::accept, through its public base
        });
        QSignalSpy written(&fixture->form1->exportRunner(), &ExportRunner::written);
        exportAction()->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(written.size(), 1, 20000);
        QCOMPARE(written.at(0).at(0).toString(), path("chosen.mid"));
        QCOMPARE(dialogs.seen().at(0).className, QStringLiteral("QFileDialog"));
        QCOMPARE(startFolder, qFolder());
        QCOMPARE(suggested, QStringList{path("cq.wav")});
    }

    // The dialog's title says what the export writes; every type is offered, the first four
    // as they always were.
    void theSaveDialogSaysWhatItWrites() {
        load("cq.txt", "CQ");
        QCOMPARE(askedTitle(), QStringLiteral("Export the loaded file cq.txt"));
        QCOMPARE(filters.mid(0, 4), (QStringList{QStringLiteral("WAV audio (*.wav)"),
                                                 QStringLiteral("FLAC audio (*.flac)"),
                                                 QStringLiteral("Ogg Vorbis audio (*.ogg)"),
                                                 QStringLiteral("MIDI file (*.mid)")}));
        QCOMPARE(filters.mid(4), (QStringList{QStringLiteral("MP3 audio (*.mp3)"),
                                              QStringLiteral("Opus audio (*.opus)")}));
        fixture->setScript("EE");
        QCOMPARE(askedTitle(), QStringLiteral("Export the Morse heard last"));
    }

    // A lesson's last run goes to a file through the one runner, with its answer key beside it
    // and tags that name it.
    void theLessonsWindowExportsItsLastRunWithAnAnswerKey() {
        LessonsWindow& lessons = fixture->windows->lessons();
        lessons.show();
        QTest::mouseClick(lessons.findChild<QPushButton*>(QStringLiteral("startButton")),
                          Qt::LeftButton);
        QVERIFY(lessons.run().has_value());
        // Past the new characters sounded alone ("K K K M M M", 15 notes) into the groups.
        QTRY_VERIFY_WITH_TIMEOUT(fixture->notesOn() >= 15 + 3, 30000);
        lessons.stopPlaying();
        auto* exportButton = lessons.findChild<QPushButton*>(QStringLiteral("exportButton"));
        QVERIFY(exportButton->isEnabled());
        QCOMPARE(exportButton->accessibleName(), QStringLiteral("Export"));
        QString title;
        ModalWatcher dialogs([&](QDialog& dialog) {
            title = dialog.windowTitle();
            typeFileName(static_cast<QFileDialog&>(dialog), path("lesson.wav"));
            dialog.accept();
        });
        QSignalSpy written(&fixture->form1->exportRunner(), &ExportRunner::written);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(written.size(), 1, 60000);
        QCOMPARE(title, QStringLiteral("Export the last groups of lesson 1"));
        const auto audio = tonewick::testing::readAudioFile(path("lesson.wav").toStdString());
        QCOMPARE(audio.title, std::string("The last groups of lesson 1"));
        QFile key(path("lesson-key.txt"));
        QVERIFY(key.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(key.readAll());
        QVERIFY2(text.startsWith(QStringLiteral("Last groups of lesson 1, ")), qPrintable(text));
        QCOMPARE(text.section(QStringLiteral("\n\n"), 1).simplified(),
                 QString::fromStdString(lessons.run()->text()).simplified());
    }

    void nothingToExportIsAnError() {
        ModalWatcher boxes;
        exportAction()->trigger();
        QCOMPARE(boxes.seen().size(), 1u);
        QCOMPARE(boxes.seen().at(0).text,
                 QStringLiteral(
                     "There is nothing to export yet: open a text file or play a drill first."));
        QCOMPARE(boxes.seen().at(0).title, QStringLiteral("Tonewick 2"));
    }

    void aFailedExportShowsTheStandardErrorDisplay() {
        load("cq.txt", "CQ");
        ModalWatcher boxes;
        const QString target = qFolder() + QStringLiteral("/missing/cq.wav");
        fixture->form1->exportTo(target);
        QTRY_COMPARE_WITH_TIMEOUT(boxes.seen().size(), 1u, 20000);
        QCOMPARE(boxes.seen().at(0).text,
                 QStringLiteral("Cannot write %1: No such file or directory.").arg(target));
        QCOMPARE(boxes.seen().at(0).icon, QMessageBox::Critical);
    }

    // Several minutes of audio: the dialog shows, the window stays live, Cancel ends it.
    void cancelFromTheProgressDialogLeavesNothing() {
        std::string text;
        for (int i = 0; i < 2000; ++i) {
            text += "PARIS ";
        }
        load("long.txt", text);
        slider()->setValue(50);
        ExportRunner& runner = fixture->form1->exportRunner();
        QSignalSpy cancelled(&runner, &ExportRunner::cancelled);
        fixture->form1->exportTo(path("long.flac"));
        QVERIFY(!exportAction()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(runner.progressDialog() && runner.progressDialog()->isVisible(),
                                 10000);
        QVERIFY(runner.progressDialog()->windowModality() == Qt::NonModal);
        auto* cancel = runner.progressDialog()->findChild<QPushButton*>();
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(cancelled.size(), 1, 20000);
        QVERIFY(exportAction()->isEnabled());
        QCOMPARE(filesIn(folder->path()), std::vector<std::string>{"long.txt"});
    }

    void aDroppedFileLoads() {
        const QString first = QString::fromStdString(folder->write("first.txt", "EE"));
        const QString second = QString::fromStdString(folder->write("second.txt", "TT"));
        QMimeData data;
        data.setUrls({QUrl(QStringLiteral("https://example.org/cq.txt")),
                      QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
        QVERIFY(sendDrag(data));
        QVERIFY(sendDrop(data));
        QCOMPARE(fixture->form1->Edit1()->text(), first);
        QTRY_VERIFY_WITH_TIMEOUT(fixture->form1->Button4()->isEnabled(), 10000);
        QCOMPARE(fixture->session->encoder().toneScript(),
                 tonewick::morse::encodeTextToScript("EE"));
    }

    void aDropWithoutAFileIsRefused() {
        QMimeData data;
        data.setText(QStringLiteral("CQ CQ"));
        QVERIFY(!sendDrag(data));
        QVERIFY(!sendDrop(data));
        QVERIFY(fixture->form1->Edit1()->text().isEmpty());
    }

    // What start-up does with the file named on the command line.
    void openFileLoadsAsReadFileDoes() {
        fixture->form1->openFile(QString::fromStdString(folder->write("sos.txt", "SOS\r\n")));
        QTRY_VERIFY_WITH_TIMEOUT(fixture->form1->Button4()->isEnabled(), 10000);
        QCOMPARE(fixture->session->encoder().toneScript(),
                 tonewick::morse::encodeTextToScript("SOS\r\n"));
    }

private:
    QString qFolder() const { return QString::fromStdString(folder->path().string()); }
    QString path(const char* name) const { return qFolder() + QLatin1Char('/') + name; }
    QSlider* slider() const {
        return fixture->form1->findChild<QSlider*>(QStringLiteral("TrackBar1"));
    }
    QAction* exportAction() const {
        return fixture->form1->findChild<QAction*>(QStringLiteral("Export1"));
    }

    void load(const std::string& name, const std::string& text) {
        fixture->form1->openFile(QString::fromStdString(folder->write(name, text)));
        QTRY_VERIFY_WITH_TIMEOUT(!fixture->form1->isLoadingFile(), 10000);
        QVERIFY(fixture->form1->Button4()->isEnabled());
    }

    // The title of the save dialog Export shows; the dialog is cancelled.
    QString askedTitle() {
        QString title;
        ModalWatcher dialogs([&](QDialog& dialog) {
            title = dialog.windowTitle();
            filters = static_cast<QFileDialog&>(dialog).nameFilters();
            dialog.reject();
        });
        exportAction()->trigger();
        return title;
    }

    QString exportAndWait(const QString& target) {
        QSignalSpy written(&fixture->form1->exportRunner(), &ExportRunner::written);
        fixture->form1->exportTo(target);
        if (!written.wait(20000)) {
            return {};
        }
        return written.at(0).at(0).toString();
    }

    bool sendDrag(QMimeData& data) {
        QDragEnterEvent event(QPoint(200, 150), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        event.ignore();
        QApplication::sendEvent(fixture->form1, &event);
        return event.isAccepted();
    }
    bool sendDrop(QMimeData& data) {
        QDropEvent event(QPointF(200, 150), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        event.ignore();
        QApplication::sendEvent(fixture->form1, &event);
        return event.isAccepted();
    }

    std::optional<tonewick::test::TempFolder> folder;
    std::optional<MainWindowFixture> fixture;
    QStringList filters;
};

TONEWICK_WIDGET_TEST_MAIN(ExportWindowTest)
#include "export_window_test.moc"
