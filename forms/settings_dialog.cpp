#include "forms/settings_dialog.h"

#include "morse/spacing.h"

#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>

namespace tonewick::forms {

namespace {

constexpr int kProgramsPerBank = 128;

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
    : QDialog(parent), current_(current), tickMs_(tickMs) {
    ui.setupUi(this);
    setLimits();
    fillInstruments();
    showSettings(current);
    showCharacterSpeed();
    connectButtons();
    if (builtInSynthesizer) {
        loadSoundfontPresets();
    }
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::setLimits() {
    setBoxLimits(*ui.noteBox, settings::limits::note);
    setBoxLimits(*ui.velocityBox, settings::limits::velocity);
    setBoxLimits(*ui.levelBox, settings::limits::synthLevelDb);
    ui.effectiveBox->setRange(settings::limits::effectiveWpm.low - 1.0,
                              settings::limits::effectiveWpm.high);
}

void SettingsDialog::fillInstruments() {
    for (int program = 0; program < kProgramsPerBank; ++program) {
        const auto name = playback::generalMidiProgramName(program);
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
    ui.velocityBox->setValue(settings.sound.velocity);
    ui.levelBox->setValue(settings.synthLevelDb);
    ui.effectiveBox->setValue(isOff(settings.effectiveWpm) ? ui.effectiveBox->minimum()
                                                           : settings.effectiveWpm);
}

void SettingsDialog::selectInstrument(const playback::SoundSettings& sound) {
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
            .arg(QString::number(morse::characterWpm(tickMs_), 'g', 3)));
}

settings::UserSettings SettingsDialog::chosen() const {
    settings::UserSettings settings = current_;
    const int instrument = ui.instrumentBox->currentData().toInt();
    settings.sound = {.note = ui.noteBox->value(),
                      .velocity = ui.velocityBox->value(),
                      .program = instrument % kProgramsPerBank,
                      .bank = instrument / kProgramsPerBank};
    settings.synthLevelDb = ui.levelBox->value();
    const double effective = ui.effectiveBox->value();
    settings.effectiveWpm = isOff(effective) ? 0.0 : effective;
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
