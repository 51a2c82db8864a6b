#pragma once

#include "playback/instrument_names.h"
#include "settings/user_settings.h"
#include "speech/speech_synth.h"

#include "ui_settings_dialog.h"

#include <QDialog>
#include <QFutureWatcher>

#include <vector>

namespace tonewick::forms {

/// @brief "Settings": the tone (pitch, instrument, volume, the built-in synthesizer's
/// level, the click-free tone's pitch and edges), the effective speed, the band
/// conditions, the speech (voice, rate, volume, spelling, meanings, the drills' answers) and the
/// language of the next start. OK and Apply hand the chosen settings on through applied();
/// Preview asks for "PARIS" in the chosen sound. The dialog changes nothing by itself.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    /// @brief @p current: the settings in use; @p tickMs: the speed slider's tick length.
    /// With @p builtInSynthesizer the soundfont's own presets are listed too (read on a
    /// worker thread; they appear when read).
    SettingsDialog(const settings::UserSettings& current, int tickMs, bool builtInSynthesizer,
                   QWidget* parent = nullptr);
    ~SettingsDialog() override;

    /// @brief The settings in use with the dialog's choices in place.
    settings::UserSettings chosen() const;

    /// @brief Adds the soundfont presets outside the General MIDI bank to the instruments.
    void addSoundfontPresets(const std::vector<playback::SoundfontPreset>& presets);
    /// @brief Lists the installed voices (read on a worker thread when the dialog opens;
    /// empty with @p problem when speech cannot start), the voice in use chosen, or a line
    /// saying it is not installed.
    void showVoices(const std::vector<speech::VoiceInfo>& voices, const QString& problem);

signals:
    /// @brief OK or Apply: these settings are to be used now.
    void applied(const tonewick::settings::UserSettings& settings);
    /// @brief Preview: play "PARIS" with these settings' sound.
    void previewRequested(const tonewick::settings::UserSettings& settings);

private:
    void setLimits();
    void setBandLimits();
    void fillInstruments(bool builtInSynthesizer);
    void fillLanguages(const QString& chosen);
    void showBand(const playback::SoundSettings& sound);
    void readBand(playback::SoundSettings& sound) const;
    void showSettings(const settings::UserSettings& settings);
    void selectInstrument(const playback::SoundSettings& sound);
    int addInstrument(int bank, int program, const QString& name);
    void loadSoundfontPresets();
    void showCharacterSpeed();
    void connectButtons();
    void stabilizeForm();
    void fitHeight();
    void setSpeechLimits();
    void showSpeech(const settings::SpeechPreferences& speech);
    void readSpeech(settings::SpeechPreferences& speech) const;
    void loadVoices();

    Ui::SettingsDialog ui;
    settings::UserSettings current_;
    int tickMs_;
    bool builtIn_;
    QFutureWatcher<std::vector<playback::SoundfontPreset>> presetWatcher_;
    struct VoiceList {
        std::vector<speech::VoiceInfo> voices;
        QString problem;
    };
    QFutureWatcher<VoiceList> voiceWatcher_;
    int savedVoiceRow_ = 0; ///< the row of the voice in use: chosen there, it stays as saved
};

} // namespace tonewick::forms
