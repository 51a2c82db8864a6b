#pragma once

#include <QString>
#include <QStringList>

/// @brief The languages Tonewick speaks and which one a run speaks.
namespace tonewick::l10n {

/// @brief The settings' choice of English, whatever the desktop's language; an empty choice
/// follows the desktop.
inline constexpr QLatin1StringView kEnglish{"en"};

/// @brief Every language with a catalogue, as Qt names it ("de", "pt_BR"), translated or not.
QStringList catalogueLanguages();

/// @brief The catalogues not translated yet: to these languages the program speaks English.
QStringList languagesNotStarted();

/// @brief The languages the program speaks besides English: those of a finished catalogue.
QStringList spokenLanguages();

/// @brief What @p language calls itself ("Deutsch", "日本語", "Português (Brasil)"), as a
/// list of languages shows it to someone who may read no other.
QString ownName(const QString& language);

/// @brief The language a run speaks: the settings' @p choice when it is one the program
/// speaks, English for kEnglish, else the first of @p desktopLanguages (best first, as
/// QLocale::uiLanguages gives them) that is English or one the program speaks. A catalogue
/// serves every variant of its language in the same script (de for de_AT, zh_CN for
/// zh_SG but not zh_TW). Empty for English.
QString languageToSpeak(const QString& choice, const QStringList& desktopLanguages);

} // namespace tonewick::l10n
