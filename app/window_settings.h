#pragma once

#include "settings/user_settings.h"

namespace tonewick::app {

class ProgramWindows;

/// @brief Puts the settings in use: the main window's own, the Load File window's folder
/// and filter, the Random window's class and length, the Sending window's MIDI input, and
/// each window's place when it is on a screen still.
void restoreWindows(const settings::UserSettings& settings, const ProgramWindows& windows);

/// @brief The settings as the windows have them now.
settings::UserSettings currentSettings(const ProgramWindows& windows);

} // namespace tonewick::app
