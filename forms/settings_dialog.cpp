#include "forms/settings_dialog.h"

#include "l10n/languages.h"
#include "l10n/text_locale.h"
#include "morse/spacing.h"

#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace tonewick::forms {

namespace {

constexpr int kProgramsPerBank = 128;
// The instrument list's key of the click-free tone, which no bank and program give.
constexpr int kClickFreeTone = -1;

int instrumentKey(int bank, int program) {
    return bank * kProgramsPerBank + program;
}

// The effective-speed box shows "Off" at its minimum, just below the slowest speed kept.
bool isOff(double effectiveWpm) {
    return effectiveWpm < settings::limits::effectiveWpm.low;
}

template <typename Box, typename T> void setBoxLimits(Box& box, const settings::Limits<T>& limits) {
    box.setRange(limits.low, limits.high);
    box.setValue(limits.initial);
}

} // namespace

SettingsDialog::SettingsDialog(const settings::UserSettings& current, int tickMs,
                               bool builtInSynthesizer, QWidget* parent)
    : QDialog(parent), current_(current), tickMs_(tickMs), builtIn_(builtInSynthesizer) {
    ui.setupUi(this);
    setLimits();
    setBandLimits();
    setSpeechLimits();
    fillInstruments(builtInSynthesizer);
    fillLanguages(current.language);
    showSettings(current);
    showCharacterSpeed();
    connectButtons();
    connect(ui.instrumentBox, &QComboBox::currentIndexChanged, this,
            &SettingsDialog::stabilizeForm);
    connect(ui.noiseBox, &QCheckBox::toggled, this, &SettingsDialog::stabilizeForm);
    stabilizeForm();
    if (builtInSynthesizer) {
        loadSoundfontPresets();
    }
    loadVoices();
}

// A control that does nothing with what is chosen now is disabled, and a line says why.
void SettingsDialog::stabilizeForm() {
    const bool clickFree = ui.instrumentBox->currentData().toInt() == kClickFreeTone;
    ui.noteBox->setEnabled(!clickFree);
    ui.toneHzBox->setEnabled(clickFree);
    ui.riseBox->setEnabled(clickFree);
    ui.bandGroup->setEnabled(builtIn_);
    ui.snrBox->setEnabled(ui.noiseBox->isChecked());
    ui.filterBox->setEnabled(ui.noiseBox->isChecked());
    if (!builtIn_) {
        ui.soundHint->setText(tr("A MIDI port plays now: Tone pitch, Rise time and the band "
                                 "conditions sound through the built-in synthesizer only "
                                 "(Config > MIDI-Device)."));
    } else if (clickFree) {
        ui.soundHint->setText(tr("The click-free tone sounds at Tone pitch; Pitch is the other "
                                 "instruments' MIDI note."));
    } else {
        ui.soundHint->setText(tr("Tone pitch and Rise time shape the click-free tone, the "
                                 "first instrument."));
    }
    ui.noiseHint->setText(ui.noiseBox->isChecked() ? tr("The ratio and the filter below shape it.")
                                                   : tr("The ratio and the filter need noise."));
    // Once the layout has taken the new lines in.
    QTimer::singleShot(0, this, &SettingsDialog::fitHeight);
}

// Wrapped lines take a height that depends on the width, which a window's minimum size leaves
// out: the dialog takes the height its rows need at its width, whenever a line changes.
void SettingsDialog::fitHeight() {
    resize(width(), heightForWidth(width()));
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::setBandLimits() {
    setBoxLimits(*ui.toneHzBox, settings::limits::toneHz);
    ui.toneHzBox->setSingleStep(settings::limits::kToneHzStep);
    setBoxLimits(*ui.riseBox, settings::limits::riseMs);
    setBoxLimits(*ui.snrBox, settings::limits::snrDb);
    for (const int hz : settings::limits::kReceiverFilters) {
        ui.filterBox->addItem(tr("%1 Hz").arg(hz), hz);
    }
    ui.qsbBox->addItems({tr("Off"), tr("Slow (about 0.1 Hz)"), tr("Fast (about 1 Hz)")});
    ui.qrnBox->addItems({tr("Off"), tr("Light"), tr("Heavy")});
    ui.qrmBox->addItems({tr("Off"), tr("Light"), tr("Heavy")});
    ui.breakInBox->addItems({tr("Off"), tr("Mute the receiver"), tr("Receiver 20 dB down")});
}

void SettingsDialog::showBand(const playback::SoundSettings& sound) {
    ui.toneHzBox->setValue(sound.tone.pitchHz);
    ui.riseBox->setValue(sound.tone.riseMs);
    ui.noiseBox->setChecked(sound.band.noise);
    ui.snrBox->setValue(sound.band.snrDb);
    ui.filterBox->setCurrentIndex(ui.filterBox->findData(sound.band.filterHz));
    ui.qsbBox->setCurrentIndex(static_cast<int>(sound.band.qsb));
    ui.qrnBox->setCurrentIndex(static_cast<int>(sound.band.qrn));
    ui.qrmBox->setCurrentIndex(static_cast<int>(sound.band.qrm));
    ui.breakInBox->setCurrentIndex(static_cast<int>(sound.breakIn));
}

void SettingsDialog::readBand(playback::SoundSettings& sound) const {
    sound.clickFreeTone = ui.instrumentBox->currentData().toInt() == kClickFreeTone;
    sound.tone = {.pitchHz = ui.toneHzBox->value(), .riseMs = ui.riseBox->value()};
    sound.band = {.noise = ui.noiseBox->isChecked(),
                  .snrDb = ui.snrBox->value(),
                  .filterHz = ui.filterBox->currentData().toInt(),
                  .qsb = static_cast<band::Fading>(ui.qsbBox->currentIndex()),
                  .qrn = static_cast<band::Intensity>(ui.qrnBox->currentIndex()),
                  .qrm = static_cast<band::Intensity>(ui.qrmBox->currentIndex())};
    sound.breakIn = static_cast<band::BreakIn>(ui.breakInBox->currentIndex());
}

void SettingsDialog::setLimits() {
    setBoxLimits(*ui.noteBox, settings::limits::note);
    setBoxLimits(*ui.velocityBox, settings::limits::velocity);
    setBoxLimits(*ui.levelBox, settings::limits::synthLevelDb);
    ui.effectiveBox->setRange(settings::limits::effectiveWpm.low - 1.0,
                              settings::limits::effectiveWpm.high);
}

// The click-free tone is made by the built-in synthesizer itself: a MIDI port can't play
// it, and the list says so.
void SettingsDialog::fillInstruments(bool builtInSynthesizer) {
    addInstrument(0, 0,
                  builtInSynthesizer ? tr("Sine, click-free")
                                     : tr("Sine, click-free (built-in synthesizer only)"));
    ui.instrumentBox->setItemData(0, kClickFreeTone);
    if (!builtInSynthesizer) {
        if (auto* model = qobject_cast<QStandardItemModel*>(ui.instrumentBox->model())) {
            model->item(0)->setEnabled(false);
        }
    }
    for (int program = 0; program < kProgramsPerBank; ++program) {
        const auto name = playback::generalMidiProgramName(program);
        //: a General MIDI program: its number and its name, which stays in English, as
        //: synthesizers show it
        addInstrument(0, program,
                      tr("%1 %2")
                          .arg(program + 1)
                          .arg(QString::fromUtf8(name.data(), qsizetype(name.size()))));
    }
}

int SettingsDialog::addInstrument(int bank, int program, const QString& name) {
    ui.instrumentBox->addItem(name, instrumentKey(bank, program));
    return ui.instrumentBox->count() - 1;
}

void SettingsDialog::addSoundfontPresets(const std::vector<playback::SoundfontPreset>& presets) {
    const QVariant selected = ui.instrumentBox->currentData();
    bool separated = false;
    for (const auto& preset : presets) {
        // Bank 0 is the General MIDI set listed already; 128 holds drum kits.
        const bool ownPreset = preset.bank > 0 && settings::limits::bank.contains(preset.bank);
        if (!ownPreset) {
            continue;
        }
        const QString name = tr("Bank %1 \u00b7 %2 %3")
                                 .arg(preset.bank)
                                 .arg(preset.program + 1)
                                 .arg(QString::fromStdString(preset.name));
        // The preset in use may be listed already, by its numbers only.
        const int listed = ui.instrumentBox->findData(instrumentKey(preset.bank, preset.program));
        if (listed >= 0) {
            ui.instrumentBox->setItemText(listed, name);
            continue;
        }
        if (!separated) {
            ui.instrumentBox->insertSeparator(ui.instrumentBox->count());
            separated = true;
        }
        addInstrument(preset.bank, preset.program, name);
    }
    ui.instrumentBox->setCurrentIndex(ui.instrumentBox->findData(selected));
}

void SettingsDialog::loadSoundfontPresets() {
    connect(&presetWatcher_, &QFutureWatcher<std::vector<playback::SoundfontPreset>>::finished,
            this, [this] { addSoundfontPresets(presetWatcher_.result()); });
    presetWatcher_.setFuture(QtConcurrent::run(&playback::builtInSynthesizerPresets));
}

void SettingsDialog::showSettings(const settings::UserSettings& settings) {
    ui.noteBox->setValue(settings.sound.note);
    selectInstrument(settings.sound);
    showBand(settings.sound);
    ui.velocityBox->setValue(settings.sound.velocity);
    ui.levelBox->setValue(settings.synthLevelDb);
    ui.effectiveBox->setValue(isOff(settings.effectiveWpm) ? ui.effectiveBox->minimum()
                                                           : settings.effectiveWpm);
    showSpeech(settings.speech);
}

void SettingsDialog::selectInstrument(const playback::SoundSettings& sound) {
    if (sound.clickFreeTone &&
        ui.instrumentBox->model()->flags(ui.instrumentBox->model()->index(0, 0)) &
            Qt::ItemIsEnabled) {
        ui.instrumentBox->setCurrentIndex(0);
        return;
    }
    int index = ui.instrumentBox->findData(instrumentKey(sound.bank, sound.program));
    if (index < 0) {
        // A preset of another soundfont, or of one not read yet: listed by its numbers.
        index = addInstrument(sound.bank, sound.program,
                              tr("Bank %1 \u00b7 %2").arg(sound.bank).arg(sound.program + 1));
    }
    ui.instrumentBox->setCurrentIndex(index);
}

void SettingsDialog::showCharacterSpeed() {
    ui.characterSpeedLabel->setText(
        tr("Characters at %1 WPM. A slower effective speed adds silence between characters "
           "and words.")
            .arg(l10n::number(morse::characterWpm(tickMs_), 'g', 3)));
}

// The desktop's choice, English and every language spoken, each by its own name. A run's
// language is chosen at its start, so the choice takes effect at the next.
void SettingsDialog::fillLanguages(const QString& chosen) {
    const QString desktop = l10n::languageToSpeak({}, QLocale::system().uiLanguages());
    //: the first choice of language: the desktop's, whose own name is %1
    ui.languageBox->addItem(
        tr("As on the desktop (%1)")
            .arg(desktop.isEmpty() ? QStringLiteral("English") : l10n::ownName(desktop)),
        QString());
    ui.languageBox->addItem(QStringLiteral("English"), l10n::kEnglish.toString());
    for (const QString& language : l10n::spokenLanguages()) {
        ui.languageBox->addItem(l10n::ownName(language), language);
    }
    ui.languageBox->setCurrentIndex(std::max(0, ui.languageBox->findData(chosen)));
}

settings::UserSettings SettingsDialog::chosen() const {
    settings::UserSettings settings = current_;
    settings.language = ui.languageBox->currentData().toString();
    const int instrument = ui.instrumentBox->currentData().toInt();
    settings.sound.note = ui.noteBox->value();
    settings.sound.velocity = ui.velocityBox->value();
    // The click-free tone keeps the program a MIDI port plays.
    if (instrument != kClickFreeTone) {
        settings.sound.program = instrument % kProgramsPerBank;
        settings.sound.bank = instrument / kProgramsPerBank;
    }
    readBand(settings.sound);
    settings.synthLevelDb = ui.levelBox->value();
    const double effective = ui.effectiveBox->value();
    settings.effectiveWpm = isOff(effective) ? 0.0 : effective;
    readSpeech(settings.speech);
    return settings;
}

void SettingsDialog::connectButtons() {
    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, [this] {
        emit applied(chosen());
        accept();
    });
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui.buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] {
        current_ = chosen();
        emit applied(current_);
    });
    connect(ui.previewButton, &QPushButton::clicked, this,
            [this] { emit previewRequested(chosen()); });
}

} // namespace tonewick::forms
