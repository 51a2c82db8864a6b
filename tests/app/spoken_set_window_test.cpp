// File / Export spoken set... through the real windows on the offscreen platform: the dialog
// driven as a user drives it, the set written on the export runner's worker and read back.
#include "envelope_decoder.h"
#include "export_test_support.h"
#include "file_readers.h"
#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "support/temp_folder.h"
#include "test_main.h"

#include "forms/spoken_set_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>

#include <filesystem>
#include <optional>

using tonewick::app::ExportRunner;

namespace {

template <typename T> T* child(QDialog& dialog, const char* name) {
    return dialog.findChild<T*>(QLatin1String(name));
}

void clickOk(QDialog& dialog) {
    auto* buttons = child<QDialogButtonBox>(dialog, "buttonBox");
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

} // namespace

class SpokenSetWindowTest : public QObject {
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

    // A lesson's characters at 30 WPM: the Morse of the first, the tags naming the set; the
    // choices are there again the next time.
    void writesTheSetTheDialogAsksFor() {
        QSignalSpy written(&runner(), &ExportRunner::written);
        auto dialogs = std::make_unique<ModalWatcher>([this](QDialog& dialog) {
            if (auto* set = qobject_cast<tonewick::forms::SpokenSetDialog*>(&dialog)) {
                child<QComboBox>(dialog, "sourceBox")->setCurrentIndex(1);
                child<QSpinBox>(dialog, "lessonBox")->setValue(3);
                child<QDoubleSpinBox>(dialog, "wpmBox")->setValue(30);
                clickOk(*set);
            } else {
                typeFileName(static_cast<QFileDialog&>(dialog), path("lesson.ogg"));
                dialog.accept();
            }
        });
        spokenSetAction()->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(written.size(), 1, 30000);
        QCOMPARE(dialogs->seen().at(1).title,
                 QStringLiteral("Export the spoken set of the characters of lesson 3"));
        dialogs.reset();
        const auto audio = tonewick::testing::readAudioFile(path("lesson.ogg").toStdString());
        QCOMPARE(audio.title, std::string("Spoken set: the characters of lesson 3"));
        QCOMPARE(audio.comment, std::string("30 WPM, lesson 3, the characters of lesson 3"));
        // "K" at 30 WPM is over by half a second; the voice follows a second later.
        const std::span<const float> first(audio.left.data(), 60000);
        QCOMPARE(tonewick::analysis::decodeKeyedTone(first, 48000.0), std::string("K"));

        int lesson = 0;
        ModalWatcher again([&lesson](QDialog& dialog) {
            lesson = child<QSpinBox>(dialog, "lessonBox")->value();
            dialog.reject();
        });
        spokenSetAction()->trigger();
        QCOMPARE(lesson, 3);
    }

    // The set is made on the worker: the window answers meanwhile, the progress dialog's
    // Cancel ends it and nothing is left.
    void cancelLeavesNothing() {
        QSignalSpy cancelled(&runner(), &ExportRunner::cancelled);
        tonewick::exporter::SpokenSetRequest request;
        request.items.source = tonewick::speech::SetSource::Calls;
        request.items.count = 1000;
        request.shape.wpm = 12;
        request.shape.effectiveWpm = 5;
        fixture->form1->exportSpokenSet(path("calls.flac"), request);
        QTRY_VERIFY_WITH_TIMEOUT(
            runner().progressDialog() && runner().progressDialog()->isVisible(), 10000);
        QVERIFY(!spokenSetAction()->isEnabled());
        QTest::mouseClick(runner().progressDialog()->findChild<QPushButton*>(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(cancelled.size(), 1, 30000);
        QVERIFY(spokenSetAction()->isEnabled());
        QCOMPARE(tonewick::testing::filesIn(folder->path()), std::vector<std::string>{});
    }

    // The voice saved is gone: the standard error display says so, and nothing is written.
    void aMissingVoiceIsAClearMessage() {
        auto settings = fixture->form1->userSettings();
        settings.speech.voice = QStringLiteral("xx-gone");
        fixture->form1->applyUserSettings(settings);
        ModalWatcher boxes([this](QDialog& dialog) {
            if (auto* set = qobject_cast<tonewick::forms::SpokenSetDialog*>(&dialog)) {
                child<QComboBox>(dialog, "sourceBox")->setCurrentIndex(1);
                clickOk(*set);
            } else if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                typeFileName(*files, path("set.wav"));
                dialog.accept();
            } else {
                ModalWatcher::acceptDialog(dialog);
            }
        });
        spokenSetAction()->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.seen().size(), 3u, 30000);
        QCOMPARE(boxes.seen().at(2).text,
                 QStringLiteral("The voice \"xx-gone\" is not installed: choose another under "
                                "Config, Settings, Speech, or one that tonewick --list-voices "
                                "lists."));
        QCOMPARE(boxes.seen().at(2).icon, QMessageBox::Critical);
        QCOMPARE(tonewick::testing::filesIn(folder->path()), std::vector<std::string>{});
    }

    // A source that reads a file keeps the dialog open until one is named.
    void aFileSourceNeedsAFile() {
        QString line;
        bool stayed = false;
        ModalWatcher dialogs([&](QDialog& dialog) {
            child<QComboBox>(dialog, "sourceBox")->setCurrentIndex(0);
            child<QLineEdit>(dialog, "fileEdit")->clear();
            clickOk(dialog);
            stayed = dialog.isVisible();
            line = child<QLabel>(dialog, "voiceLabel")->text();
            dialog.reject();
        });
        spokenSetAction()->trigger();
        QVERIFY(stayed);
        QCOMPARE(line, QStringLiteral("Choose the file first (Browse...)."));
    }

private:
    QString path(const char* name) const {
        return QString::fromStdString((folder->path() / name).string());
    }
    QAction* spokenSetAction() const {
        return fixture->form1->findChild<QAction*>(QStringLiteral("SpokenSet1"));
    }
    ExportRunner& runner() const { return fixture->form1->exportRunner(); }

    std::optional<tonewick::test::TempFolder> folder;
    std::optional<MainWindowFixture> fixture;
};

TONEWICK_WIDGET_TEST_MAIN(SpokenSetWindowTest)

#include "spoken_set_window_test.moc"
