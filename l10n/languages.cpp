#include "l10n/languages.h"

#include "language_list.h"

#include <QLocale>

namespace tonewick::l10n {

namespace {

QStringList listOf(const char* const* names) {
    QStringList list;
    for (; *names != nullptr; ++names) {
        list << QString::fromLatin1(*names);
    }
    return list;
}

// Qt names a locale "de-DE" in the desktop's list and "de_DE" elsewhere; both parse.
bool sameLanguageAndScript(const QLocale& desktop, const QLocale& catalogue) {
    return desktop.language() == catalogue.language() && desktop.script() == catalogue.script();
}

} // namespace

QStringList catalogueLanguages() {
    return listOf(generated::kCatalogueLanguages);
}

QStringList languagesNotStarted() {
    return listOf(generated::kLanguagesNotStarted);
}

QStringList spokenLanguages() {
    QStringList spoken = catalogueLanguages();
    for (const QString& language : languagesNotStarted()) {
        spoken.removeAll(language);
    }
    return spoken;
}

QString ownName(const QString& language) {
    const QLocale locale(language);
    QString name = locale.nativeLanguageName();
    if (!name.isEmpty()) {
        name[0] = name[0].toUpper();
    }
    // Only a catalogue made for one country names it: Brazil's Portuguese, not Portugal's.
    if (language.contains(QLatin1Char('_')) && locale.script() == QLocale::LatinScript) {
        name += QStringLiteral(" (%1)").arg(locale.nativeTerritoryName());
    }
    return name;
}

QString languageToSpeak(const QString& choice, const QStringList& desktopLanguages) {
    const QStringList spoken = spokenLanguages();
    if (choice == kEnglish) {
        return {};
    }
    if (spoken.contains(choice)) {
        return choice;
    }
    for (const QString& name : desktopLanguages) {
        const QLocale desktop(name);
        if (desktop.language() == QLocale::English) {
            return {};
        }
        for (const QString& language : spoken) {
            if (sameLanguageAndScript(desktop, QLocale(language))) {
                return language;
            }
        }
    }
    return {};
}

} // namespace tonewick::l10n
