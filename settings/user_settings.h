#pragma once

#include "morse/spacing.h"
#include "playback/sound_settings.h"

#include <QMap>
#include <QPoint>
#include <QString>

#include <memory>

class QSettings;

namespace tonewick::settings {

/// @brief The range a setting is kept in; a stored value outside it is read as the default.
template <typename T> struct Range {
    T low;
    T high;
    constexpr bool contains(T value) const { return value >= low && value <= high; }
};

inline constexpr Range<int> kTickMsRange{5, 50};
/// Effective speeds below 3 WPM would make scripts of dozens of ticks per character.
inline constexpr Range<double> kEffectiveWpmRange{3.0, 60.0};
inline constexpr Range<int> kNoteRange{36, 96};
inline constexpr Range<int> kVelocityRange{1, 127};
inline constexpr Range<int> kProgramRange{0, 127};
inline constexpr Range<int> kBankRange{0, 127};
inline constexpr Range<int> kSynthLevelDbRange{-40, 6};
inline constexpr Range<int> kLoadFileFilterRange{0, 1};
inline constexpr Range<int> kRandomClassRange{0, 3};
inline constexpr Range<int> kRandomLengthRange{1, 7};

/// @brief What the user chose and what Tonewick keeps across runs. The defaults are the
/// start state of a first run.
struct UserSettings {
    int tickMs = 48;           ///< the speed slider's position, 5 to 50
    double effectiveWpm = 0.0; ///< Farnsworth effective speed; 0 is off
    playback::SoundSettings sound;
    QString outputName;   ///< the chosen sound output by its name; empty: the device rule
    int synthLevelDb = 0; ///< the built-in synthesizer's level against its own default

    QString loadFileFolder; ///< the Load File window's last folder; empty: where it starts
    int loadFileFilter = 0; ///< the Load File window's filter, by its place in the list
    int randomClass = 0;    ///< the Random window's class: Letters, Numbers, Simbols, All
    int randomLength = 5;   ///< the Random window's group length
    QMap<QString, QPoint> windowPositions; ///< each moved window's place, by window name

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
