#pragma once

#include <QString>

namespace tonewick::app {

/// @brief Speaks the language the settings' @p choice asks for (empty: the desktop's), its
/// catalogue found in the program's data folders: the windows' texts and the command line's,
/// Qt's own, the numbers and dates. Needs the application object; before anything shows.
/// Returns the language spoken, empty for English.
QString speakChosenLanguage(const QString& choice);

/// @brief speakChosenLanguage() with the choice kept in the user's settings file.
QString speakChosenLanguage();

} // namespace tonewick::app
