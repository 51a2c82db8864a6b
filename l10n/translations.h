#pragma once

#include <QString>
#include <QStringList>

namespace tonewick::l10n {

/// @brief The folder under each of the program's data folders that holds its catalogues.
inline constexpr QLatin1StringView kCatalogueFolder{"translations"};

/// @brief Speaks @p language from now on: Tonewick's catalogue (tonewick_LANGUAGE.qm) from
/// the first of @p folders that holds it, Qt's own texts (standard buttons, file dialogs) from
/// Qt's catalogue of the language, numbers and dates in its locale. Needs the application
/// object, which owns the translators. False, with nothing changed, when no folder holds the
/// catalogue.
bool speakLanguage(const QString& language, const QStringList& folders);

/// @brief Speaks English: the source texts, with the plural forms built into the program
/// ("1 minute", "2 minutes"). What a run that speaks no other language needs, tests included.
bool speakEnglish();

/// @brief The start of a run: speaks the language the settings' @p choice and the desktop
/// ask for (languageToSpeak), its catalogue found in @p folders; English when that is asked
/// for or its catalogue is not found. Returns the language spoken, empty for English.
QString startSpeaking(const QString& choice, const QStringList& folders);

/// @brief The folders the catalogues are looked for in: kCatalogueFolder in each of
/// @p dataFolders.
QStringList catalogueFolders(const QStringList& dataFolders);

} // namespace tonewick::l10n
