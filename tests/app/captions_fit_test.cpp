#include "fresh_fonts.h"
#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "text_fit.h"
#include "window_walk.h"

#include "forms/error_display.h"
#include "l10n/translations.h"

#include <QAction>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <cstdlib>
#include <optional>

// Every caption of every window the program makes reads whole with a fresh machine's fonts:
// the windows made at start-up, and whatever a menu command opens.
class CaptionsFitTest : public QObject {
    Q_OBJECT
private slots:
    void onlyTheFreshMachineFontsAreSeen() {
        const QStringList families = QFontDatabase::families();
        QVERIFY2(families.contains(QStringLiteral("DejaVu Sans")), qPrintable(families.join(',')));
        QVERIFY2(families.contains(QStringLiteral("Comic Neue")), qPrintable(families.join(',')));
        // Generic names (Sans Serif, Monospace) stand for one of them.
        for (const QString& family : families) {
            const QString resolved = QFontInfo(QFont(family)).family();
            QVERIFY2(resolved.startsWith(QLatin1String("DejaVu")) ||
                         resolved.startsWith(QLatin1String("Comic Neue")),
                     qPrintable(family + QStringLiteral(" is ") + resolved));
        }
    }

    void everyWindowShowsItsCaptionsWhole() {
        MainWindowFixture fixture;
        QStringList clipped;
        ModalWatcher dialogs([&clipped](QDialog& dialog) {
            if (isOwnWindow(dialog)) {
                clipped += clippedTexts(dialog);
            }
            dialog.reject();
        });
        const QList<QWidget*> windows = openEveryWindow(fixture);
        QVERIFY(!windows.isEmpty());
        for (QWidget* window : windows) {
            clipped += clippedTexts(*window);
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
        QVERIFY2(dialogs.seen().size() >= 1, "the output dialog was never opened");
    }
};

int main(int argc, char** argv) {
    const QTemporaryDir fontFolder;
    useOnlyFonts(freshMachineFontFolders(), fontFolder);
    tonewick::forms::TonewickApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(tonewick::forms::kApplicationTitle));
    tonewick::l10n::speakEnglish();
    CaptionsFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "captions_fit_test.moc"
