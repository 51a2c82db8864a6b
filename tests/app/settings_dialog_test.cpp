#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "test_main.h"

#include "forms/settings_dialog.h"
#include "morse/spacing.h"
#include "playback/sound_settings.h"
#include "limits/limits.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>

#include <optional>
#include <utility>

using tonewick::forms::SettingsDialog;
using tonewick::playback::SoundSettings;
using tonewick::settings::UserSettings;

namespace {

constexpr SoundSettings kSineE{.note = 76,
                               .velocity = 100,
                               .program = 80,
                               .bank = 8,
                               .clickFreeTone = false,
                               .tone = {},
                               .band = {}};

QWidget* focused() {
    return QApplication::focusWidget();
}

// Replaces the text of the focused box as a user does: select all, type, leave.
void typeIntoFocused(const QString& text) {
    QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focused(), text);
}

void tab() {
    QTest::keyClick(focused(), Qt::Key_Tab);
}

template <typename T> T* child(QWidget& parent, const char* name) {
    return parent.findChild<T*>(QLatin1String(name));
}

// Chooses, with the keyboard only, the sine at 659 Hz, full volume, -6 dB and 8 WPM
// effective; leaves the focus on the effective speed.
void chooseSineWithKeys(QDialog& dialog) {
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The focus follows the activation a little later on a busy machine.
    QTRY_VERIFY(dialog.isAncestorOf(focused()));
    QTest::keyClick(&dialog, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(focused(), child<QWidget>(dialog, "noteBox"));
    typeIntoFocused(QStringLiteral("76"));
    tab();
    QCOMPARE(focused(), child<QWidget>(dialog, "instrumentBox"));
    QTest::keyClick(focused(), Qt::Key_End); // the soundfont's own presets come last
    tab();
    typeIntoFocused(QStringLiteral("100"));
    tab();
    typeIntoFocused(QStringLiteral("-6"));
    QTest::keyClick(focused(), Qt::Key_E, Qt::AltModifier);
    QCOMPARE(focused(), child<QWidget>(dialog, "effectiveBox"));
    typeIntoFocused(QStringLiteral("8"));
}

// Moves the focus with Tab to @p button and presses it with the space bar.
void pressWithKeys(QDialog& dialog, QAbstractButton* button) {
    for (int tabs = 0; tabs < 16 && focused() != button; ++tabs) {
        tab();
    }
    QCOMPARE(focused(), static_cast<QWidget*>(button));
    QTest::keyClick(button, Qt::Key_Space);
    Q_UNUSED(dialog);
}

const std::vector<tonewick::playback::SoundfontPreset> kSinePreset{{8, 80, "Sine Wave"}};

} // namespace

// The Settings dialog on its own and from the main window, driven with keys (offscreen).
class SettingsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheSettingsInUse() {
        UserSettings current;
        current.sound = {.note = 69,
                         .velocity = 90,
                         .program = 80,
                         .bank = 8,
                         .clickFreeTone = false,
                         .tone = {},
                         .band = {}};
        current.effectiveWpm = 9.5;
        current.synthLevelDb = -3;
        SettingsDialog dialog(current, 30, false);
        QCOMPARE(child<QSpinBox>(dialog, "noteBox")->text(), QString::fromUtf8("69 \u00b7 440 Hz"));
        // A preset not listed yet shows by its numbers, and by its name once read.
        auto* instrument = child<QComboBox>(dialog, "instrumentBox");
        QCOMPARE(instrument->currentText(), QString::fromUtf8("Bank 8 \u00b7 81"));
        dialog.addSoundfontPresets(kSinePreset);
        QCOMPARE(instrument->currentText(), QString::fromUtf8("Bank 8 \u00b7 81 Sine Wave"));
        QCOMPARE(dialog.chosen(), current);
    }

    void startsAtThePartsSound() {
        SettingsDialog dialog(UserSettings{}, 48, false);
        QCOMPARE(child<QSpinBox>(dialog, "noteBox")->text(), QString::fromUtf8("60 \u00b7 262 Hz"));
        QCOMPARE(child<QComboBox>(dialog, "instrumentBox")->currentText(),
                 QStringLiteral("81 Lead 1 (square)"));
        QCOMPARE(child<QAbstractSpinBox>(dialog, "effectiveBox")->text(), QStringLiteral("Off"));
        QCOMPARE(dialog.chosen(), UserSettings{});
    }

    // The boxes take what the settings file keeps and the command line accepts; the
    // effective speed's box has "Off" one below its slowest speed.
    void boxesTakeTheLimitsRanges() {
        namespace limits = tonewick::settings::limits;
        SettingsDialog dialog(UserSettings{}, 48, false);
        const auto range = [&dialog](const char* name) {
            const auto* box = child<QSpinBox>(dialog, name);
            return std::pair(box->minimum(), box->maximum());
        };
        QCOMPARE(range("noteBox"), std::pair(limits::note.low, limits::note.high));
        QCOMPARE(range("velocityBox"), std::pair(limits::velocity.low, limits::velocity.high));
        QCOMPARE(range("levelBox"), std::pair(limits::synthLevelDb.low, limits::synthLevelDb.high));
        QCOMPARE(range("speechRateBox"),
                 std::pair(limits::speechRateWpm.low, limits::speechRateWpm.high));
        QCOMPARE(range("speechVolumeBox"),
                 std::pair(limits::speechVolume.low, limits::speechVolume.high));
        const auto* effective = child<QDoubleSpinBox>(dialog, "effectiveBox");
        QCOMPARE(effective->minimum(), limits::effectiveWpm.low - 1);
        QCOMPARE(effective->maximum(), limits::effectiveWpm.high);

        MainWindowFixture fixture;
        const QSlider* speed = fixture.form1->TrackBar1();
        QCOMPARE(std::pair(speed->minimum(), speed->maximum()),
                 std::pair(limits::tickMs.low, limits::tickMs.high));
        QCOMPARE(speed->value(), limits::tickMs.initial);
    }

    void everyControlHasAnAccessibleName() {
        SettingsDialog dialog(UserSettings{}, 48, false);
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            if (widget->focusPolicy() == Qt::NoFocus || qobject_cast<QLabel*>(widget) ||
                !widget->isVisibleTo(&dialog) || widget->focusProxy() != nullptr) {
                continue;
            }
            const auto* button = qobject_cast<QAbstractButton*>(widget);
            const bool named = !widget->accessibleName().isEmpty() ||
                               (button != nullptr && !button->text().isEmpty());
            QVERIFY2(named, qPrintable(widget->objectName() + QStringLiteral(" ") +
                                       widget->metaObject()->className()));
        }
    }

    // The click-free tone and the band, chosen with the keyboard only: each control reached
    // by its mnemonic, a list moved with the arrow keys, OK with Enter.
    void bandConditionsWithKeys() {
        namespace limits = tonewick::settings::limits;
        SettingsDialog dialog(UserSettings{}, 30, true);
        QSignalSpy applied(&dialog, &SettingsDialog::applied);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTRY_VERIFY(dialog.isAncestorOf(focused()));
        const auto* toneBox = child<QSpinBox>(dialog, "toneHzBox");
        QCOMPARE(std::pair(toneBox->minimum(), toneBox->maximum()),
                 std::pair(limits::toneHz.low, limits::toneHz.high));
        QCOMPARE(toneBox->singleStep(), limits::kToneHzStep);
        QCOMPARE(child<QSpinBox>(dialog, "riseBox")->maximum(), limits::riseMs.high);
        QCOMPARE(child<QSpinBox>(dialog, "snrBox")->minimum(), limits::snrDb.low);
        QTest::keyClick(&dialog, Qt::Key_I, Qt::AltModifier);
        QTest::keyClick(focused(), Qt::Key_Home);
        QCOMPARE(child<QComboBox>(dialog, "instrumentBox")->currentText(),
                 QStringLiteral("Sine, click-free"));
        // The noise's check box: its mnemonic clicks it, a moment later; then its ratio.
        QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(child<QAbstractButton>(dialog, "noiseBox")->isChecked());
        const std::pair<Qt::Key, QString> typed[] = {{Qt::Key_T, QStringLiteral("700")},
                                                     {Qt::Key_M, QStringLiteral("3")},
                                                     {Qt::Key_G, QStringLiteral("-5")}};
        for (const auto& [key, text] : typed) {
            QTest::keyClick(&dialog, key, Qt::AltModifier);
            typeIntoFocused(text);
        }
        const std::pair<Qt::Key, int> moved[] = {
            {Qt::Key_F, 1}, {Qt::Key_D, 2}, {Qt::Key_S, 1}, {Qt::Key_Q, 2}};
        for (const auto& [key, downs] : moved) {
            QTest::keyClick(&dialog, key, Qt::AltModifier);
            QVERIFY(qobject_cast<QComboBox*>(focused()) != nullptr);
            for (int i = 0; i < downs; ++i) {
                QTest::keyClick(focused(), Qt::Key_Down);
            }
        }
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(applied.count(), 1);
        const SoundSettings sound = applied.at(0).at(0).value<UserSettings>().sound;
        QVERIFY(sound.clickFreeTone);
        QCOMPARE(sound.program, limits::program.initial); // kept for a MIDI port
        QCOMPARE(sound.tone.pitchHz, 700);
        QCOMPARE(sound.tone.riseMs, 3);
        using tonewick::band::Fading;
        using tonewick::band::Intensity;
        QVERIFY(sound.band.noise);
        QCOMPARE(sound.band.snrDb, -5);
        QCOMPARE(sound.band.filterHz, 2400);
        QCOMPARE(sound.band.qsb, Fading::Fast);
        QCOMPARE(sound.band.qrn, Intensity::Light);
        QCOMPARE(sound.band.qrm, Intensity::Heavy);
    }

    // A control that does nothing with what is chosen is disabled, and a line says why.
    void controlsThatDoNothingAreDisabled_data() {
        QTest::addColumn<bool>("builtIn");
        QTest::addColumn<bool>("clickFree");
        QTest::addColumn<bool>("noise");
        QTest::addColumn<bool>("pitch");
        QTest::addColumn<bool>("tone");
        QTest::addColumn<bool>("band");
        QTest::addColumn<bool>("noiseShape");
        QTest::addColumn<QString>("why");
        QTest::newRow("MIDI port") << false << false << true << true << false << false << false
                                   << QStringLiteral("MIDI port");
        QTest::newRow("built-in, a MIDI instrument")
            << true << false << false << true << false << true << false
            << QStringLiteral("click-free tone");
        QTest::newRow("built-in, click-free") << true << true << false << false << true << true
                                              << false << QStringLiteral("Tone pitch");
        QTest::newRow("built-in, click-free, noise")
            << true << true << true << false << true << true << true
            << QStringLiteral("Tone pitch");
    }
    void controlsThatDoNothingAreDisabled() {
        QFETCH(bool, builtIn);
        QFETCH(bool, clickFree);
        QFETCH(bool, noise);
        UserSettings current;
        current.sound.clickFreeTone = clickFree;
        current.sound.band.noise = noise;
        SettingsDialog dialog(current, 30, builtIn);
        const auto enabled = [&dialog](const char* name) {
            return child<QWidget>(dialog, name)->isEnabled();
        };
        QTEST(enabled("noteBox"), "pitch");
        QTEST(enabled("toneHzBox"), "tone");
        QTEST(enabled("riseBox"), "tone");
        for (const char* name : {"noiseBox", "qsbBox", "qrnBox", "qrmBox"}) {
            QTEST(enabled(name), "band");
        }
        QTEST(enabled("snrBox"), "noiseShape");
        QTEST(enabled("filterBox"), "noiseShape");
        QVERIFY(enabled("instrumentBox") && enabled("velocityBox") && enabled("levelBox"));
        QFETCH(QString, why);
        const QString hint = child<QLabel>(dialog, "soundHint")->text();
        QVERIFY2(hint.contains(why), qPrintable(hint));
        QCOMPARE(child<QLabel>(dialog, "noiseHint")->text().contains(QStringLiteral("need noise")),
                 !noise);
    }

    // The reasons follow the choices as they are made, by keys.
    void choicesEnableWhatTheyUse() {
        SettingsDialog dialog(UserSettings{}, 30, true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTRY_VERIFY(dialog.isAncestorOf(focused()));
        QTest::keyClick(&dialog, Qt::Key_I, Qt::AltModifier);
        QTest::keyClick(focused(), Qt::Key_Home);
        QVERIFY(!child<QWidget>(dialog, "noteBox")->isEnabled());
        QVERIFY(child<QWidget>(dialog, "toneHzBox")->isEnabled());
        QVERIFY(!child<QWidget>(dialog, "snrBox")->isEnabled());
        QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(child<QWidget>(dialog, "snrBox")->isEnabled());
        QVERIFY(child<QWidget>(dialog, "filterBox")->isEnabled());
        QVERIFY(!child<QLabel>(dialog, "noiseHint")->text().contains(QStringLiteral("need")));
        QTest::keyClick(&dialog, Qt::Key_I, Qt::AltModifier);
        QTest::keyClick(focused(), Qt::Key_Down);
        QVERIFY(child<QWidget>(dialog, "noteBox")->isEnabled());
        QVERIFY(!child<QWidget>(dialog, "riseBox")->isEnabled());
    }

    // The band's box holds its rows and nothing more, right below the tone's and the line
    // that says why; room the window has to spare goes below it, also when it is made taller.
    void noRoomAboveOrInsideTheBand() {
        SettingsDialog dialog(UserSettings{}, 30, true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* band = child<QWidget>(dialog, "bandGroup");
        const int spacing = dialog.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
        for (const int taller : {0, 200}) {
            dialog.resize(dialog.width(), dialog.height() + taller);
            QCoreApplication::processEvents();
            QVERIFY2(band->height() <= band->sizeHint().height(),
                     qPrintable(QString::number(band->height())));
            // Between the tone's rows and the band only the line that says why.
            const int gap = band->y() - child<QWidget>(dialog, "riseBox")->geometry().bottom() -
                            child<QWidget>(dialog, "soundHint")->height();
            QVERIFY2(gap <= 2 * spacing + 2, qPrintable(QString::number(gap)));
        }
    }

    // Speech with the keyboard only: every installed voice offered once espeak-ng has been
    // read, the one in use chosen (English at first, kept as the settings name it), another
    // voice, the spelling, the meanings and the drills' answers taken by OK.
    void speechWithKeys() {
        SettingsDialog dialog(UserSettings{}, 30, true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTRY_VERIFY(dialog.isAncestorOf(focused()));
        auto* voices = child<QComboBox>(dialog, "voiceBox");
        QTRY_VERIFY_WITH_TIMEOUT(voices->count() > 100, 10000);
        QCOMPARE(voices->currentText(), QStringLiteral("English (Great Britain) \u00b7 en-gb"));
        QVERIFY(child<QLabel>(dialog, "speechHint")->isHidden());
        QCOMPARE(dialog.chosen(), UserSettings{}); // nothing changes until something is chosen

        QSignalSpy applied(&dialog, &SettingsDialog::applied);
        QTest::keyClick(&dialog, Qt::Key_K, Qt::AltModifier);
        QCOMPARE(focused(), voices);
        QTest::keyClick(focused(), Qt::Key_Down);
        const QString next = voices->currentData().toString();
        QTest::keyClick(&dialog, Qt::Key_H, Qt::AltModifier);
        typeIntoFocused(QStringLiteral("220"));
        QTest::keyClick(&dialog, Qt::Key_W, Qt::AltModifier);
        QTest::keyClick(focused(), Qt::Key_Down);
        QTest::keyClick(&dialog, Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(child<QCheckBox>(dialog, "meaningsBox")->isChecked()); // a click, animated
        QTest::keyClick(&dialog, Qt::Key_Y, Qt::AltModifier);
        QTest::keyClick(focused(), Qt::Key_End);
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(applied.size(), 1);
        const auto speech = applied.at(0).at(0).value<UserSettings>().speech;
        QCOMPARE(speech.voice, next);
        QCOMPARE(speech.rateWpm, 220);
        QVERIFY(speech.spellAsLetters);
        QVERIFY(speech.sayMeanings);
        QCOMPARE(speech.drills, tonewick::settings::DrillSpeech::Always);
    }

    // The voice saved has gone (espeak-ng updated, a voice package removed): it stays named,
    // marked, with a line saying so, and is kept unless another is chosen.
    void aMissingVoiceIsNamedAndKept() {
        UserSettings current;
        current.speech.voice = QStringLiteral("xx-gone");
        SettingsDialog dialog(current, 30, true);
        auto* voices = child<QComboBox>(dialog, "voiceBox");
        QTRY_VERIFY_WITH_TIMEOUT(voices->count() > 100, 10000);
        QCOMPARE(voices->itemText(0), QStringLiteral("xx-gone (not installed)"));
        QCOMPARE(voices->currentIndex(), 0);
        QCOMPARE(
            child<QLabel>(dialog, "speechHint")->text(),
            QStringLiteral("The voice \"xx-gone\" is not installed any more: choose another."));
        QCOMPARE(dialog.chosen().speech.voice, QStringLiteral("xx-gone"));
    }

    // Through a MIDI port the click-free tone can't be chosen, and the list says why.
    void aMidiPortCannotTakeTheClickFreeTone() {
        UserSettings current;
        current.sound.clickFreeTone = true;
        SettingsDialog dialog(current, 30, false);
        auto* instrument = child<QComboBox>(dialog, "instrumentBox");
        QCOMPARE(instrument->itemText(0),
                 QStringLiteral("Sine, click-free (built-in synthesizer only)"));
        QVERIFY(
            !(instrument->model()->flags(instrument->model()->index(0, 0)) & Qt::ItemIsEnabled));
        QCOMPARE(instrument->currentText(), QStringLiteral("81 Lead 1 (square)"));
    }

    void okTakesWhatWasTyped() {
        SettingsDialog dialog(UserSettings{}, 30, false);
        dialog.addSoundfontPresets(kSinePreset);
        QSignalSpy applied(&dialog, &SettingsDialog::applied);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        chooseSineWithKeys(dialog);
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(applied.count(), 1);
        const auto chosen = applied.front().front().value<UserSettings>();
        QCOMPARE(chosen.sound, kSineE);
        QCOMPARE(chosen.synthLevelDb, -6);
        QCOMPARE(chosen.effectiveWpm, 8.0);
    }

    // The language for the next start, by the keyboard: the desktop's first, then English and
    // every language spoken, each by its own name; the dialog says when it takes effect.
    void theLanguageIsChosenByKeysForTheNextStart() {
        SettingsDialog dialog(UserSettings{}, 30, false);
        QSignalSpy applied(&dialog, &SettingsDialog::applied);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* languages = child<QComboBox>(dialog, "languageBox");
        QStringList names;
        for (int item = 0; item < languages->count(); ++item) {
            names << languages->itemText(item);
        }
        QVERIFY2(names.value(0).startsWith(QStringLiteral("As on the desktop (")),
                 qPrintable(names.join(',')));
        QCOMPARE(names.mid(1, 2),
                 (QStringList{QStringLiteral("English"), QStringLiteral("Deutsch")}));
        QCOMPARE(child<QLabel>(dialog, "languageHint")->text(),
                 QStringLiteral("Takes effect when Tonewick starts again."));
        QTest::keyClick(&dialog, Qt::Key_U, Qt::AltModifier);
        QCOMPARE(focused(), languages);
        QTest::keyClick(focused(), Qt::Key_End);
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(applied.count(), 1);
        const auto chosen = applied.front().front().value<UserSettings>();
        QCOMPARE(chosen.language, languages->itemData(languages->count() - 1).toString());
        QVERIFY(!chosen.language.isEmpty());
    }

    void escapeChangesNothingAndApplyKeepsTheDialogOpen() {
        SettingsDialog dialog(UserSettings{}, 30, false);
        dialog.addSoundfontPresets(kSinePreset);
        QSignalSpy applied(&dialog, &SettingsDialog::applied);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        chooseSineWithKeys(dialog);
        pressWithKeys(
            dialog, child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Apply));
        QCOMPARE(applied.count(), 1);
        QVERIFY(dialog.isVisible());
        QTest::keyClick(focused(), Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(applied.count(), 1);
    }

    // Typing below the slowest effective speed kept turns the spacing off.
    void effectiveSpeedOff_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("effectiveWpm");
        QTest::newRow("off at the bottom") << QStringLiteral("2") << 0.0;
        QTest::newRow("slowest kept") << QStringLiteral("3") << 3.0;
        QTest::newRow("fraction") << QStringLiteral("12.5") << 12.5;
        QTest::newRow("fastest") << QStringLiteral("60") << 60.0;
    }
    void effectiveSpeedOff() {
        QFETCH(QString, typed);
        QFETCH(double, effectiveWpm);
        SettingsDialog dialog(UserSettings{}, 30, false);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTRY_VERIFY(dialog.isAncestorOf(focused()));
        QTest::keyClick(&dialog, Qt::Key_E, Qt::AltModifier);
        typeIntoFocused(typed);
        tab();
        QCOMPARE(dialog.chosen().effectiveWpm, effectiveWpm);
    }

    // From the main window: OK puts the sound in use from the next note and the spacing
    // into the next script; the speed read-out shows it.
    void settingsFromTheMenuReachThePlayerAndTheEncoder() {
        MainWindowFixture fixture;
        fixture.form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture.form1));
        fixture.form1->findChild<QSlider*>(QStringLiteral("TrackBar1"))->setValue(30);
        QSignalSpy changed(fixture.form1, &TForm1::userSettingsChanged);
        ModalWatcher watcher([](QDialog& dialog) {
            if (auto* settings = qobject_cast<SettingsDialog*>(&dialog)) {
                settings->addSoundfontPresets(kSinePreset);
                chooseSineWithKeys(dialog);
                QTest::keyClick(focused(), Qt::Key_Return);
            } else {
                dialog.accept();
            }
        });
        fixture.form1->findChild<QAction*>(QStringLiteral("Settings1"))->trigger();
        QCOMPARE(watcher.seen().size(), 1u);
        QCOMPARE(watcher.seen().front().title, QStringLiteral("Settings"));
        QCOMPARE(changed.count(), 1);

        QCOMPARE(fixture.session->encoder().spacing(), tonewick::morse::farnsworthSpacing(30, 8));
        QVERIFY(fixture.form1->findChild<QLabel*>(QStringLiteral("Label6"))
                    ->text()
                    .startsWith(QString::fromUtf8("20 WPM characters \u00b7 8 WPM effective")));

        fixture.setScript("E");
        fixture.form1->findChild<QSlider*>(QStringLiteral("TrackBar1"))->setValue(5);
        fixture.form1->Button4Click();
        const std::uint32_t sineOn = tonewick::playback::noteOnMessage(kSineE);
        const std::uint32_t sineOff = tonewick::playback::noteOffMessage(kSineE);
        QTRY_COMPARE(fixture.sent(sineOff).size(), 1u);
        const auto values = fixture.log->values();
        const std::vector<std::uint32_t> expected{tonewick::playback::midi::kInstrument, 0x000800B0,
                                                  tonewick::playback::midi::kInstrument, sineOn,
                                                  sineOff};
        QCOMPARE(values, expected);
    }

    // Preview plays "PARIS" in the chosen sound; Cancel then leaves the sound as it was.
    void previewSoundsTheChoiceAndCancelTakesItBack() {
        MainWindowFixture fixture;
        fixture.form1->findChild<QSlider*>(QStringLiteral("TrackBar1"))->setValue(5);
        const std::uint32_t sineOff = tonewick::playback::noteOffMessage(kSineE);
        std::size_t previewNotes = 0;
        ModalWatcher watcher([&](QDialog& dialog) {
            if (auto* settings = qobject_cast<SettingsDialog*>(&dialog)) {
                settings->addSoundfontPresets(kSinePreset);
                chooseSineWithKeys(dialog);
                pressWithKeys(dialog, child<QPushButton>(dialog, "previewButton"));
                // "PARIS" is 14 elements: one Note Off each.
                QTRY_COMPARE(fixture.sent(sineOff).size(), 14u);
                previewNotes = fixture.sent(sineOff).size();
            }
            dialog.reject();
        });
        fixture.form1->findChild<QAction*>(QStringLiteral("Settings1"))->trigger();
        QCOMPARE(previewNotes, 14u);
        QCOMPARE(fixture.form1->userSettings(), [] {
            UserSettings unchanged;
            unchanged.tickMs = 5;
            return unchanged;
        }());

        fixture.setScript("E");
        fixture.form1->Button4Click();
        QTRY_COMPARE(fixture.notesOff(), 1u);
        QCOMPARE(fixture.log->values().back(), tonewick::playback::midi::kNoteOff);
        QCOMPARE(fixture.sent(0x000000B0).size(), 1u); // back to bank 0
    }
};

TONEWICK_WIDGET_TEST_MAIN(SettingsDialogTest)
#include "settings_dialog_test.moc"
