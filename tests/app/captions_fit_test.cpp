#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "text_fit.h"

#include "forms/error_display.h"
#include "l10n/translations.h"

#include <QAction>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <cstdlib>
#include <optional>

namespace {

// The font folders of the two font packages a fresh machine gets from the set-up script:
// the windows must read whole with these and nothing else.
const char* const kFreshMachineFontFolders[] = {
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/opentype/comic-neue",
};

// A font configuration that sees only those folders, with the system's usual rules.
void useFreshMachineFonts(const QTemporaryDir& folder) {
    QByteArray config = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                        "<fontconfig>\n";
    for (const char* fontFolder : kFreshMachineFontFolders) {
        config += "<dir>" + QByteArray(fontFolder) + "</dir>\n";
    }
    config += "<cachedir>" + folder.path().toUtf8() + "</cachedir>\n";
    config += "<include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n";
    const QString name = folder.filePath(QStringLiteral("fonts.conf"));
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(config) != config.size()) {
        qFatal("cannot write the font configuration");
    }
    file.close();
    ::setenv("FONTCONFIG_FILE", name.toLocal8Bit().constData(), 1);
}

bool isOwnWindow(const QWidget& window) {
    // Qt's own boxes and dialogs (messages, progress, file choosers) lay themselves out.
    const QString className = QString::fromLatin1(window.metaObject()->className());
    return !className.startsWith(QLatin1Char('Q')) && window.windowType() != Qt::Popup &&
           window.windowType() != Qt::ToolTip;
}

bool endsTheProgram(const QAction& action) {
    const QString text = action.text().remove(QLatin1Char('&'));
    return action.menuRole() == QAction::QuitRole ||
           text.compare(QLatin1String("Exit"), Qt::CaseInsensitive) == 0 ||
           text.compare(QLatin1String("Quit"), Qt::CaseInsensitive) == 0;
}

// The commands of a menu bar or menu, those of its submenus included.
QList<QAction*> commandsOf(const QList<QAction*>& actions) {
    QList<QAction*> commands;
    for (QAction* action : actions) {
        if (QMenu* menu = action->menu()) {
            commands += commandsOf(menu->actions());
        } else if (!action->isSeparator() && !endsTheProgram(*action)) {
            commands.append(action);
        }
    }
    return commands;
}

} // namespace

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
        fixture.form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture.form1));
        for (QAction* command : commandsOf(fixture.form1->menuBar()->actions())) {
            command->trigger();
            QCoreApplication::processEvents();
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (isOwnWindow(*window)) {
                window->show();
                QVERIFY(QTest::qWaitForWindowExposed(window));
                clipped += clippedTexts(*window);
            }
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
        QVERIFY2(dialogs.seen().size() >= 1, "the output dialog was never opened");
    }
};

int main(int argc, char** argv) {
    const QTemporaryDir fontFolder;
    useFreshMachineFonts(fontFolder);
    tonewick::forms::TonewickApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(tonewick::forms::kApplicationTitle));
    tonewick::l10n::speakEnglish();
    CaptionsFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "captions_fit_test.moc"
