#pragma once

#include "playback/sound_settings.h"

#include <QString>

#include <memory>

class QSettings;

namespace tonewick::settings {

/// @brief What the user chose and what Tonewick keeps across runs. The defaults are the
/// start state of a first run.
struct UserSettings {
    int tickMs = 48;           ///< the speed slider's position, 5 to 50
    double effectiveWpm = 0.0; ///< Farnsworth effective speed; 0 is off
    playback::SoundSettings sound;
    QString outputName; ///< the chosen sound output by its name; empty: the device rule

    bool operator==(const UserSettings&) const = default;
};

/// @brief The user's settings file at the platform's usual place (on Linux
/// ~/.config/Tonewick/Tonewick.conf).
std::unique_ptr<QSettings> openUserSettingsFile();

/// @brief Reads the settings; a missing, unreadable or bad value gives its default.
UserSettings readUserSettings(const QSettings& file);
/// @brief Writes every setting.
void writeUserSettings(QSettings& file, const UserSettings& settings);

} // namespace tonewick::settings
