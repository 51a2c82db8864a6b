#pragma once

#include "settings/user_settings.h"

class TForm1;
class TForm2;
class TForm3;
class TForm4;

namespace tonewick::forms {

/// @brief The four windows whose state the user's settings keep.
struct Windows {
    TForm1& form1;
    TForm2& form2;
    TForm3& form3;
    TForm4& form4;
};

/// @brief Puts the settings in use: the main window's own, the Load File window's folder
/// and filter, the Random window's class and length, and each window's place when it is
/// on a screen still.
void restoreWindows(const settings::UserSettings& settings, const Windows& windows);

/// @brief The settings as the windows have them now.
settings::UserSettings currentSettings(const Windows& windows);

} // namespace tonewick::forms
