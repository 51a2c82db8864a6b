#include "app/about_texts.h"
#include "app_version.h"
#include "forms/output_dialog.h"
#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "test_main.h"

#include <QAction>
#include <QListWidget>
#include <QSignalSpy>

#include <optional>

using tonewick::forms::OutputDialog;
using tonewick::playback::OutputChoice;

namespace {

std::vector<OutputChoice> threeOutputs() {
    return {{OutputChoice::Kind::MidiPort, "ALSA", "Keyer", "Keyer (ALSA)"},
            {OutputChoice::Kind::MidiPort, "JACK", "Sound module", "Sound module (JACK)"},
            {OutputChoice::Kind::BuiltInSynth, "", "", "Built-in synthesizer"}};
}

QListWidget* listOf(QWidget& dialog) {
    return dialog.findChild<QListWidget*>(QStringLiteral("outputList"));
}

// Once the outputs are listed (they are listed on another thread).
void selectLastRow(QDialog& dialog) {
    if (auto* outputs = qobject_cast<OutputDialog*>(&dialog); outputs && outputs->isLooking()) {
        return;
    }
    if (auto* list = listOf(dialog)) {
        list->setCurrentRow(list->count() - 1);
    }
    dialog.accept();
}

} // namespace

// The output dialog, and the Config and Help menu items that open the program's dialogs.
class AppDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void outputInUseIsMarked_data() {
        QTest::addColumn<QString>("inUse");
        QTest::addColumn<int>("row");
        QTest::newRow("by display name") << "Sound module (JACK)" << 1;
        QTest::newRow("by port name") << "Keyer" << 0;
        QTest::newRow("synthesizer") << "Built-in synthesizer" << 2;
        QTest::newRow("none listed") << "Gone away" << -1;
    }
    void outputInUseIsMarked() {
        QFETCH(QString, inUse);
        QFETCH(int, row);
        OutputDialog dialog(threeOutputs(), inUse);
        QCOMPARE(dialog.inUseRow(), row);
        QListWidget* list = listOf(dialog);
        QCOMPARE(list->count(), 3);
        for (int i = 0; i < list->count(); ++i) {
            QCOMPARE(list->item(i)->text().endsWith(QStringLiteral("(in use)")), i == row);
            QCOMPARE(list->item(i)->font().bold(), i == row);
        }
        QVERIFY(!dialog.changedChoice());
    }

    void choosingAnotherOutput() {
        OutputDialog dialog(threeOutputs(), QStringLiteral("Keyer (ALSA)"));
        listOf(dialog)->setCurrentRow(2);
        QCOMPARE(dialog.changedChoice(), std::optional<OutputChoice>(threeOutputs()[2]));
        listOf(dialog)->setCurrentRow(0);
        QVERIFY(!dialog.changedChoice());
    }

    void midiDeviceMenuSwitchesTheOutput() {
        MainWindowFixture fixture;
        QSignalSpy outputChanged(fixture.engine.get(),
                                 &tonewick::playback::PlaybackEngine::outputChanged);
        ModalWatcher watcher([](QDialog& dialog) {
            qobject_cast<OutputDialog*>(&dialog) ? selectLastRow(dialog) : dialog.accept();
        });
        trigger(fixture, "MIDIDevice1");
        QVERIFY(!watcher.seen().empty());
        QCOMPARE(watcher.seen().front().title, QStringLiteral("MIDI-Device"));
        QTRY_VERIFY(fixture.engine->outputName() != QStringLiteral("Recording output") &&
                    !fixture.engine->outputName().isEmpty());
    }

    void midiDeviceMenuCancelledChangesNothing() {
        MainWindowFixture fixture;
        QTRY_COMPARE(fixture.engine->outputName(), QStringLiteral("Recording output"));
        QSignalSpy outputChanged(fixture.engine.get(),
                                 &tonewick::playback::PlaybackEngine::outputChanged);
        ModalWatcher watcher([](QDialog& dialog) { dialog.reject(); });
        trigger(fixture, "MIDIDevice1");
        QCOMPARE(watcher.seen().size(), 1u);
        QTest::qWait(100);
        QCOMPARE(outputChanged.count(), 0);
    }

    void aboutNamesVersionsAndOutput() {
        MainWindowFixture fixture;
        QTRY_COMPARE(fixture.engine->outputName(), QStringLiteral("Recording output"));
        ModalWatcher watcher;
        trigger(fixture, "AboutTonewick21");
        QCOMPARE(watcher.seen().size(), 1u);
        const QString text = watcher.seen().front().text;
        const auto versions = tonewick::app::libraryVersions();
        for (const QString& part :
             {QStringLiteral("Tonewick 2"), QString::fromLatin1(tonewick::app::kTonewickVersion),
              QStringLiteral("Recording output"), QStringLiteral("Qt ") + qVersion(),
              QStringLiteral("RtMidi ") + versions.rtmidi,
              QStringLiteral("FluidSynth ") + versions.fluidsynth}) {
            QVERIFY2(text.contains(part), qPrintable(part));
        }
        QVERIFY(!versions.rtmidi.isEmpty() && !versions.fluidsynth.isEmpty());
    }

    void acknowledgesNamesLicences() {
        MainWindowFixture fixture;
        ModalWatcher watcher;
        trigger(fixture, "Acknowledges1");
        QCOMPARE(watcher.seen().size(), 1u);
        const QString text = watcher.seen().front().text;
        for (const char* part : {"Qt", "LGPL-3.0", "RtMidi", "MIT", "FluidSynth", "LGPL-2.1"}) {
            QVERIFY2(text.contains(QLatin1String(part)), part);
        }
    }

private:
    static void trigger(MainWindowFixture& fixture, const char* name) {
        auto* action = fixture.form1->findChild<QAction*>(QLatin1String(name));
        QVERIFY(action != nullptr);
        action->trigger();
    }
};

TONEWICK_WIDGET_TEST_MAIN(AppDialogsTest)
#include "app_dialogs_test.moc"
