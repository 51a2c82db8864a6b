#include "main_window_fixture.h"
#include "test_main.h"

#include "app/window_settings.h"
#include "forms/sending_window.h"
#include "morse/spacing.h"
#include "playback/sound_settings.h"
#include "settings/user_settings.h"

#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

using tonewick::app::currentSettings;
using tonewick::app::restoreWindows;
using tonewick::settings::UserSettings;

namespace {

const tonewick::app::ProgramWindows& windowsOf(MainWindowFixture& fixture) {
    return *fixture.windows;
}

template <typename T> T* child(QWidget& parent, const char* name) {
    return parent.findChild<T*>(QLatin1String(name));
}

bool contains(const std::vector<std::uint32_t>& values, std::uint32_t value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

// The settings file and the real windows: what a start restores and an end keeps.
class WindowSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { folder.emplace(); }
    void cleanup() { folder.reset(); }

    void aMissingFileGivesTheFirstStartState() {
        MainWindowFixture fixture;
        restoreWindows(readFile(), windowsOf(fixture));
        QCOMPARE(child<QSlider>(*fixture.form1, "TrackBar1")->value(), 48);
        QCOMPARE(fixture.form1->pos(), QPoint(251, 104));
        QCOMPARE(fixture.form2->pos(), QPoint(205, 243));
        QCOMPARE(fixture.form4->pos(), QPoint(200, 105));
        QVERIFY(child<QRadioButton>(*fixture.form4, "RadioButton1")->isChecked());
        QCOMPARE(child<QSpinBox>(*fixture.form4, "SpinEdit1")->value(), 5);
        QCOMPARE(child<QComboBox>(*fixture.form2, "FilterComboBox1")->currentIndex(), 0);
        QVERIFY(fixture.session->encoder().spacing().isNone());
        QTest::qWait(50);
        QCOMPARE(fixture.log->values(),
                 std::vector<std::uint32_t>{tonewick::playback::midi::kInstrument});
    }

    // The user picks a sine at 659 Hz and 8 WPM effective at 20 WPM characters, and the
    // other windows' choices; the next start has every one of them.
    void everythingStaysAcrossARestart() {
        const tonewick::playback::SoundSettings sine{.note = 76,
                                                     .velocity = 100,
                                                     .program = 80,
                                                     .bank = 8,
                                                     .clickFreeTone = false,
                                                     .tone = {},
                                                     .band = {}};
        {
            MainWindowFixture fixture;
            restoreWindows(readFile(), windowsOf(fixture));
            child<QSlider>(*fixture.form1, "TrackBar1")->setValue(30);
            UserSettings chosen = fixture.form1->userSettings();
            chosen.sound = sine;
            chosen.effectiveWpm = 8;
            fixture.form1->applyUserSettings(chosen);
            fixture.form2->restoreFolderAndFilter(folder->path(), 1);
            child<QRadioButton>(*fixture.form4, "RadioButton3")->click();
            child<QSpinBox>(*fixture.form4, "SpinEdit1")->setValue(3);
            fixture.form4->move(300, 200);
            QSettings file(path(), QSettings::IniFormat);
            tonewick::settings::writeUserSettings(file, currentSettings(windowsOf(fixture)));
        }

        MainWindowFixture fixture;
        restoreWindows(readFile(), windowsOf(fixture));
        QCOMPARE(child<QSlider>(*fixture.form1, "TrackBar1")->value(), 30);
        QCOMPARE(fixture.session->encoder().spacing(), tonewick::morse::farnsworthSpacing(30, 8));
        fixture.setScript("PARIS ");
        QCOMPARE(fixture.session->encoder().toneScript().size() - 1, 250u); // 7.5 s at 30 ms
        QCOMPARE(fixture.form2->directory(), folder->path());
        QCOMPARE(fixture.form2->filterIndex(), 1);
        QCOMPARE(fixture.form4->classIndex(), 2);
        QCOMPARE(fixture.form4->groupLength(), 3);
        QCOMPARE(fixture.form4->pos(), QPoint(300, 200));

        fixture.setScript("E");
        child<QSlider>(*fixture.form1, "TrackBar1")->setValue(5);
        fixture.form1->Button4Click();
        QTRY_COMPARE(fixture.sent(tonewick::playback::noteOffMessage(sine)).size(), 1u);
        const auto values = fixture.log->values();
        QVERIFY(contains(values, 0x000800B0));
        QVERIFY(contains(values, tonewick::playback::noteOnMessage(sine)));
    }

    // A settings file that cannot be written (a folder took its name) is said once in the
    // main window, in a box that stops nothing, and the program runs on with its settings.
    void aSettingsFileThatCannotBeWrittenIsToldOnce() {
        MainWindowFixture fixture;
        QVERIFY(QDir(fixture.settingsFolder.path()).mkdir(QStringLiteral("t.conf")));
        UserSettings chosen = fixture.form1->userSettings();
        chosen.tickMs = 30;
        fixture.form1->applyUserSettings(chosen);
        for (int write = 0; write < 2; ++write) {
            fixture.settings.write(currentSettings(windowsOf(fixture)));
        }
        const auto boxes = fixture.form1->findChildren<QMessageBox*>();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(!boxes.front()->isModal());
        QVERIFY2(boxes.front()->text().startsWith(QStringLiteral("Tonewick cannot save its "
                                                                 "settings in ")),
                 qPrintable(boxes.front()->text()));
        QCOMPARE(fixture.settings.read().tickMs, 30);
    }

    // Every window the program builds keeps its place, the Lessons and Progress windows too.
    void everyWindowKeepsItsPlace() {
        {
            MainWindowFixture fixture;
            restoreWindows(readFile(), windowsOf(fixture));
            int offset = 0;
            for (const auto& [name, window] : fixture.windows->named()) {
                window->move(100 + offset, 80 + offset);
                offset += 10;
            }
            QSettings file(path(), QSettings::IniFormat);
            tonewick::settings::writeUserSettings(file, currentSettings(windowsOf(fixture)));
        }
        MainWindowFixture fixture;
        restoreWindows(readFile(), windowsOf(fixture));
        QStringList names;
        int offset = 0;
        for (const auto& [name, window] : fixture.windows->named()) {
            QCOMPARE(window->pos(), QPoint(100 + offset, 80 + offset));
            offset += 10;
            names += name;
        }
        QVERIFY2(names.contains(QStringLiteral("Lessons")) &&
                     names.contains(QStringLiteral("Progress")),
                 qPrintable(names.join(',')));
    }

    // The MIDI key adapter chosen in the Sending window comes back on the next start, and a
    // start without it plugged in (the window opened, "None" shown) does not forget it.
    void theSendingMidiInputStaysAcrossRestarts() {
        const QString adapter = QStringLiteral("ALSA|Key adapter:Key adapter MIDI 1 20:0");
        {
            MainWindowFixture fixture;
            restoreWindows(readFile(), windowsOf(fixture));
            QCOMPARE(windowsOf(fixture).sending().midiInput(), QString());
            windowsOf(fixture).sending().setMidiInput(adapter);
            QSettings file(path(), QSettings::IniFormat);
            tonewick::settings::writeUserSettings(file, currentSettings(windowsOf(fixture)));
        }
        for (int start = 0; start < 2; ++start) {
            MainWindowFixture fixture;
            restoreWindows(readFile(), windowsOf(fixture));
            SendingWindow& sending = windowsOf(fixture).sending();
            QCOMPARE(sending.midiInput(), adapter);
            sending.show();
            QCOMPARE(child<QComboBox>(sending, "midiBox")->currentIndex(), 0);
            sending.hide();
            QSettings file(path(), QSettings::IniFormat);
            tonewick::settings::writeUserSettings(file, currentSettings(windowsOf(fixture)));
        }
        QCOMPARE(readFile().sendingMidiInput, adapter);
    }

    void aPlaceOnNoScreenIsLeftAlone() {
        UserSettings saved;
        saved.windowPositions = {{QStringLiteral("Form1"), QPoint(-5000, -5000)},
                                 {QStringLiteral("Form3"), QPoint(40, 30)}};
        MainWindowFixture fixture;
        restoreWindows(saved, windowsOf(fixture));
        QCOMPARE(fixture.form1->pos(), QPoint(251, 104));
        QCOMPARE(fixture.form3->pos(), QPoint(40, 30));
    }

private:
    QString path() const { return folder->filePath(QStringLiteral("Tonewick.conf")); }
    UserSettings readFile() const {
        const QSettings file(path(), QSettings::IniFormat);
        return tonewick::settings::readUserSettings(file);
    }

    std::optional<QTemporaryDir> folder;
};

TONEWICK_WIDGET_TEST_MAIN(WindowSettingsTest)
#include "window_settings_test.moc"
