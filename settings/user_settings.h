#pragma once

#include "morse/spacing.h"
#include "playback/sound_settings.h"
#include "limits/limits.h"

#include <QMap>
#include <QPoint>
#include <QString>

#include <memory>

class QSettings;

namespace tonewick::settings {

/// @brief When a drill speaks the answer after an item.
enum class DrillSpeech { Never, AfterMiss, Always };

/// @brief How answers are spoken: espeak-ng's voice (a name, an identifier or a language),
/// its rate and volume, calls and characters spelled with the ITU words or as letters,
/// abbreviations said as what they mean; and whether the drills speak at all (not at first).
struct SpeechPreferences {
    QString voice = QString::fromLatin1(limits::kSpeechVoice);
    int rateWpm = limits::speechRateWpm.initial;
    int volume = limits::speechVolume.initial;
    bool spellAsLetters = false;
    bool sayMeanings = false;
    DrillSpeech drills = DrillSpeech::Never;

    bool operator==(const SpeechPreferences&) const = default;
};

/// @brief What the user chose and what Tonewick keeps across runs. The defaults are the
/// start state of a first run.
struct UserSettings {
    int tickMs = limits::tickMs.initial;                ///< the speed slider's position
    double effectiveWpm = limits::effectiveWpm.initial; ///< Farnsworth effective speed; 0 is off
    playback::SoundSettings sound;
    QString outputName; ///< the chosen sound output by its name; empty: the device rule
    int synthLevelDb = limits::synthLevelDb.initial; ///< the built-in synthesizer's level

    QString loadFileFolder; ///< the Load File window's last folder; empty: where it starts
    int loadFileFilter = limits::loadFileFilter.initial; ///< the Load File window's filter
    int randomClass = limits::randomClass.initial;       ///< the Random window's class
    int randomLength = limits::randomLength.initial;     ///< the Random window's group length
    QMap<QString, QPoint> windowPositions; ///< each moved window's place, by window name
    QString sendingMidiInput; ///< the Sending window's MIDI input ("API|port"); empty: none
    SpeechPreferences speech; ///< spoken answers: the voice, and whether the drills speak
    QString
        language; ///< the language chosen ("de", "en"); empty: the desktop's, from the next start

    bool operator==(const UserSettings&) const = default;
};

/// @brief The gap spacing the settings give: Farnsworth spacing of the effective speed at
/// the tick length, or none.
morse::GapSpacing gapSpacing(const UserSettings& settings);

/// @brief What the player starts with: the settings' sound, level and output.
playback::PlaybackPreferences playbackPreferences(const UserSettings& settings);

/// @brief The user's settings file at the platform's usual place (on Linux
/// ~/.config/Tonewick/Tonewick.conf).
std::unique_ptr<QSettings> openUserSettingsFile();

/// @brief Reads the settings; a missing, unreadable or bad value gives its default.
UserSettings readUserSettings(const QSettings& file);
/// @brief The suffix of the copy a damaged settings file is kept in.
inline constexpr QLatin1StringView kDamagedSuffix{".damaged"};

/// @brief Writes every setting. Keys it does not know (other windows' own) stay as they
/// are. A file holding a bad value or not parsable at all is first copied aside, next to it
/// with kDamagedSuffix, so that what the user had is not lost.
void writeUserSettings(QSettings& file, const UserSettings& settings);

} // namespace tonewick::settings
