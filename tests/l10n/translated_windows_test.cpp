// Every window and dialog of the program in one language (TONEWICK_TEST_LANGUAGE: one of the
// catalogues', or "pseudo", the pseudo-translation made from the sources): no text is cut or
// covers another control, no two controls of a window share a mnemonic, and, in the pseudo
// language, every text comes from the catalogue. A window added to the program's list, or a
// dialog its menu opens, is walked with the rest.
#include "fresh_fonts.h"
#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "text_fit.h"
#include "untranslated_words.h"
#include "window_mnemonics.h"
#include "window_texts.h"
#include "window_walk.h"

#include "forms/error_display.h"
#include "l10n/languages.h"
#include "l10n/translations.h"

#include <QLibraryInfo>
#include <QTranslator>

#include <QMenuBar>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QString testLanguage() {
    return qEnvironmentVariable("TONEWICK_TEST_LANGUAGE");
}

bool isPseudo() {
    return testLanguage() == QLatin1String("pseudo");
}

// What each check wants of every window and dialog it is shown.
struct WindowCheck {
    std::function<QStringList(QWidget& window)> ownWindow;
    std::function<QStringList(QDialog& dialog)> qtDialog;
};

// Opens everything the program shows (its windows, what its menu opens, the export dialog of
// a script) and runs @p check on each; the problems found.
QStringList checkEveryWindow(const WindowCheck& check) {
    MainWindowFixture fixture;
    QStringList problems;
    ModalWatcher dialogs([&](QDialog& dialog) {
        problems += isOwnWindow(dialog) ? check.ownWindow(dialog) : check.qtDialog(dialog);
        dialog.reject();
    });
    const QList<QWidget*> windows = openEveryWindow(fixture);
    if (windows.isEmpty()) {
        return {QStringLiteral("the main window never showed")};
    }
    // With a script, File / Export asks where to write it.
    fixture.setScript("CQ");
    fixture.form1->findChild<QAction*>(QStringLiteral("Export1"))->trigger();
    QCoreApplication::processEvents();
    for (QWidget* window : windows) {
        problems += check.ownWindow(*window);
    }
    if (dialogs.seen().size() < 3) {
        problems << QStringLiteral("the menu opened %1 dialogs").arg(dialogs.seen().size());
    }
    return problems;
}

// Every problem on a line of its own: QVERIFY2 would cut a long list short.
bool noneOf(const QStringList& problems) {
    for (const QString& problem : problems) {
        qWarning("%s", qPrintable(problem));
    }
    return problems.isEmpty();
}

QStringList untranslatedIn(const QList<ShownText>& texts) {
    QStringList problems;
    for (const ShownText& shown : texts) {
        if (const QStringList words = tonewick::test::untranslatedWords(shown.text);
            !words.isEmpty()) {
            problems << QStringLiteral("%1: \"%2\" (%3)")
                            .arg(shown.where, shown.text, words.join(QStringLiteral(", ")));
        }
    }
    return problems;
}

} // namespace

class TranslatedWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void everyTextShowsWholeAndCoversNothing() {
        const QStringList problems = checkEveryWindow(
            {[](QWidget& window) { return clippedTexts(window) + coveredControls(window); },
             [](QDialog&) { return QStringList(); }});
        QVERIFY2(noneOf(problems), "the problems are listed above");
    }

    void noTwoControlsOfAWindowShareAMnemonic() {
        const QStringList problems =
            checkEveryWindow({[](QWidget& window) {
                                  QStringList shared =
                                      sharedMnemonics(window.objectName(), mnemonicsOf(window));
                                  if (auto* bar = window.findChild<QMenuBar*>()) {
                                      shared += menuMnemonics(*bar);
                                  }
                                  return shared;
                              },
                              [](QDialog&) { return QStringList(); }});
        QVERIFY2(noneOf(problems), "the problems are listed above");
    }

    // A text that does not come from the catalogue shows without the pseudo language's marks.
    void everyTextComesFromTheCatalogue() {
        if (!isPseudo()) {
            QSKIP("only the pseudo language tells a text from the catalogue from one that is not");
        }
        const QStringList problems =
            checkEveryWindow({[](QWidget& window) { return untranslatedIn(shownTexts(window)); },
                              [](QDialog& dialog) { return untranslatedIn(dialogTexts(dialog)); }});
        QVERIFY2(noneOf(problems), "the problems are listed above");
    }
};

int main(int argc, char** argv) {
    const QTemporaryDir fontFolder;
    QStringList fonts = freshMachineFontFolders();
    if (testLanguage().startsWith(QLatin1String("ja")) ||
        testLanguage().startsWith(QLatin1String("zh"))) {
        fonts << cjkFontFolder();
    }
    useOnlyFonts(fonts, fontFolder);
    tonewick::forms::TonewickApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(tonewick::forms::kApplicationTitle));
    const QString folder = isPseudo() ? QStringLiteral(TONEWICK_PSEUDO_CATALOGUE_FOLDER)
                                      : QStringLiteral(TONEWICK_CATALOGUE_FOLDER);
    // A catalogue not started holds nothing to load: the windows speak English, with Qt's own
    // texts in the language, as they would to its speakers once it is filled.
    QTranslator qtOwn;
    if (tonewick::l10n::languagesNotStarted().contains(testLanguage())) {
        tonewick::l10n::speakEnglish();
        if (qtOwn.load(QStringLiteral("qt_") + testLanguage(),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&qtOwn);
        }
    } else if (!tonewick::l10n::speakLanguage(testLanguage(), {folder})) {
        qFatal("no catalogue of \"%s\" in %s", qPrintable(testLanguage()), qPrintable(folder));
    }
    TranslatedWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "translated_windows_test.moc"
