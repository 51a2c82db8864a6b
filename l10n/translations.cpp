#include "l10n/translations.h"

#include "l10n/languages.h"
#include "l10n/text_locale.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tonewick::l10n {

namespace {

// The desktop's own formats where its language is the one spoken (de_CH keeps its
// apostrophes), else the language's.
QLocale localeOf(const QString& language) {
    const QLocale spoken(language);
    const QLocale desktop = QLocale::system();
    const bool same =
        desktop.language() == spoken.language() && desktop.script() == spoken.script();
    return same ? desktop : spoken;
}

// The translator goes with the application object, which asks it for every text.
bool install(const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace

bool speakLanguage(const QString& language, const QStringList& folders) {
    const QString catalogue = QStringLiteral("tonewick_%1").arg(language);
    for (const QString& folder : folders) {
        if (QFileInfo::exists(QDir(folder).filePath(catalogue + QStringLiteral(".qm"))) &&
            install(catalogue, folder)) {
            // Qt's catalogue is wanted, not needed: without it, its buttons stay in English.
            install(QStringLiteral("qt_%1").arg(language),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            useTextLocale(localeOf(language));
            return true;
        }
    }
    return false;
}

bool speakEnglish() {
    return install(QStringLiteral("tonewick_en"), QStringLiteral(":/l10n"));
}

QString startSpeaking(const QString& choice, const QStringList& folders) {
    const QString language = languageToSpeak(choice, QLocale::system().uiLanguages());
    if (!language.isEmpty() && speakLanguage(language, folders)) {
        return language;
    }
    speakEnglish();
    return {};
}

QStringList catalogueFolders(const QStringList& dataFolders) {
    QStringList folders;
    for (const QString& folder : dataFolders) {
        folders << QDir(folder).filePath(kCatalogueFolder.toString());
    }
    return folders;
}

} // namespace tonewick::l10n
