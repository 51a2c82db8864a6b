#include "app/Unit1.h"
#include "app/command_line.h"
#include "app/error_display.h"
#include "app/quit_signals.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "forms/lessons_window.h"
#include "forms/progress_window.h"
#include "forms/progress_wiring.h"
#include "forms/window_settings.h"
#include "playback/playback_engine.h"
#include "progress/progress_service.h"
#include "settings/user_settings.h"

#include <QIcon>
#include <QSettings>

int main(int argc, char** argv) {
    QString startFile;
    if (const auto exitCode = tonewick::app::runCommandLine(argc, argv, startFile)) {
        return *exitCode; // done without a window
    }
    tonewick::app::TonewickApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(tonewick::app::kApplicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("tonewick"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tonewick")));

    // Ends the program on SIGTERM, SIGINT and SIGHUP as closing the main window does.
    tonewick::app::QuitSignals quitSignals;

    const auto settingsFile = tonewick::settings::openUserSettingsFile();
    const auto saved = tonewick::settings::readUserSettings(*settingsFile);

    // Declared first so that it is destroyed last: the windows go, then the engine silences
    // a sounding note and ends the playback thread.
    tonewick::playback::PlaybackEngine engine(tonewick::settings::playbackPreferences(saved));
    // The record of every check, on a thread of its own; it outlives the windows that use it.
    tonewick::progress::ProgressService progress;

    // The other windows belong to the main window: closing it ends the program whatever else
    // is open, and closing one of them only hides it.
    TForm1 Form1(engine);
    auto* Form2 = new TForm2(Form1, &Form1);
    auto* Form3 = new TForm3(Form1, &Form1);
    auto* Form4 = new TForm4(Form1, &Form1);
    Form1.setWindows(Form2, Form3, Form4);
    auto* lessons = new LessonsWindow(Form1, &Form1);
    Form1.setLessonsWindow(lessons);
    Form1.setProgressWindow(new ProgressWindow(progress, &Form1));
    tonewick::forms::connectProgress(*Form4, *lessons, progress, &Form1);
    progress.open();
    quitSignals.quitWith(Form1);

    const tonewick::forms::Windows windows{Form1, *Form2, *Form3, *Form4};
    tonewick::forms::restoreWindows(saved, windows);
    const auto keepSettings = [&] {
        tonewick::settings::writeUserSettings(*settingsFile,
                                              tonewick::forms::currentSettings(windows));
    };
    QObject::connect(&Form1, &TForm1::userSettingsChanged, &Form1, keepSettings);

    Form1.show();
    if (!startFile.isEmpty()) {
        Form1.openFile(startFile);
    }
    const int exitCode = QApplication::exec();
    keepSettings();
    return exitCode;
}
