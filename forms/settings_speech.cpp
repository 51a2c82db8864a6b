// The Settings dialog's Speech group: espeak-ng's voices, read on a worker, and how answers
// are spoken.
#include "forms/settings_dialog.h"

#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace tonewick::forms {
namespace {

// The voice the settings name, as speaking selects it: by identifier ("gmw/en"), language,
// name, or the file's name alone ("en" is English's, "gmw/en").
bool selects(const QString& saved, const speech::VoiceInfo& voice) {
    const QString identifier = QString::fromStdString(voice.identifier);
    return saved == identifier || saved == QString::fromStdString(voice.language) ||
           saved == QString::fromStdString(voice.name) ||
           identifier.endsWith(QLatin1Char('/') + saved);
}

} // namespace

void SettingsDialog::setSpeechLimits() {
    ui.speechRateBox->setRange(settings::limits::speechRateWpm.low,
                               settings::limits::speechRateWpm.high);
    ui.speechVolumeBox->setRange(settings::limits::speechVolume.low,
                                 settings::limits::speechVolume.high);
    ui.spellingBox->addItems(
        {tr("ITU spelling words (Kilo, One, Alpha)"), tr("Letters (K, 1, A)")});
    ui.drillSpeechBox->addItems({tr("Never"), tr("After a miss only"), tr("Always")});
}

// Until the voices are read, the voice in use is the one entry.
void SettingsDialog::showSpeech(const settings::SpeechPreferences& speech) {
    ui.voiceBox->clear();
    //: the voice in use, by its identifier ("en"), while the installed voices are looked for
    ui.voiceBox->addItem(tr("%1 (in use)").arg(speech.voice), speech.voice);
    savedVoiceRow_ = 0;
    ui.speechHint->setText(tr("Looking for the installed voices\u2026"));
    ui.speechHint->setVisible(true);
    ui.speechRateBox->setValue(speech.rateWpm);
    ui.speechVolumeBox->setValue(speech.volume);
    ui.spellingBox->setCurrentIndex(speech.spellAsLetters ? 1 : 0);
    ui.meaningsBox->setChecked(speech.sayMeanings);
    ui.drillSpeechBox->setCurrentIndex(static_cast<int>(speech.drills));
}

// The voice in use stays as the settings name it unless another is chosen.
void SettingsDialog::readSpeech(settings::SpeechPreferences& speech) const {
    if (ui.voiceBox->currentIndex() != savedVoiceRow_) {
        speech.voice = ui.voiceBox->currentData().toString();
    }
    speech.rateWpm = ui.speechRateBox->value();
    speech.volume = ui.speechVolumeBox->value();
    speech.spellAsLetters = ui.spellingBox->currentIndex() == 1;
    speech.sayMeanings = ui.meaningsBox->isChecked();
    speech.drills = static_cast<settings::DrillSpeech>(ui.drillSpeechBox->currentIndex());
}

// espeak-ng loads its data when it first starts: on a worker, never here.
void SettingsDialog::loadVoices() {
    connect(&voiceWatcher_, &QFutureWatcher<VoiceList>::finished, this, [this] {
        const VoiceList list = voiceWatcher_.result();
        showVoices(list.voices, list.problem);
    });
    voiceWatcher_.setFuture(QtConcurrent::run([] {
        return VoiceList{speech::SpeechSynth::voices(),
                         QString::fromStdString(speech::SpeechSynth::unavailableReason())};
    }));
}

void SettingsDialog::showVoices(const std::vector<speech::VoiceInfo>& voices,
                                const QString& problem) {
    const QString saved = current_.speech.voice;
    ui.voiceBox->clear();
    savedVoiceRow_ = -1;
    for (const speech::VoiceInfo& voice : voices) {
        const QString identifier = QString::fromStdString(voice.identifier);
        //: a voice's name and its language: "English (Great Britain) · en-gb"
        ui.voiceBox->addItem(
            tr("%1 \u00b7 %2")
                .arg(QString::fromStdString(voice.name), QString::fromStdString(voice.language)),
            identifier);
        if (savedVoiceRow_ < 0 && selects(saved, voice)) {
            savedVoiceRow_ = ui.voiceBox->count() - 1;
        }
    }
    const bool missing = savedVoiceRow_ < 0;
    if (missing) {
        // A voice saved that has gone stays named, so that nothing changes behind the user.
        ui.voiceBox->insertItem(0, tr("%1 (not installed)").arg(saved), saved);
        savedVoiceRow_ = 0;
    }
    ui.voiceBox->setCurrentIndex(savedVoiceRow_);
    if (voices.empty()) {
        ui.speechHint->setText(
            tr("Speech cannot start: %1. The package espeak-ng-data holds the voices.")
                .arg(problem.isEmpty() ? tr("no voice is installed") : problem));
    } else if (missing) {
        ui.speechHint->setText(
            tr("The voice \"%1\" is not installed any more: choose another.").arg(saved));
    } else {
        ui.speechHint->clear();
    }
    ui.speechHint->setVisible(!ui.speechHint->text().isEmpty());
    // Once the layout has taken the line in.
    QTimer::singleShot(0, this, &SettingsDialog::fitHeight);
}

} // namespace tonewick::forms
