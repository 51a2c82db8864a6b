#include "app/Unit1.h"
#include "app/command_line.h"
#include "app/program_language.h"
#include "app/program_windows.h"
#include "app/quit_signals.h"
#include "app/window_settings.h"
#include "forms/error_display.h"
#include "playback/playback_engine.h"
#include "progress/progress_service.h"
#include "session/playback_session.h"
#include "settings/settings_store.h"

#include <QIcon>

int main(int argc, char** argv) {
    QString startFile;
    if (const auto exitCode = tonewick::app::runCommandLine(argc, argv, startFile)) {
        return *exitCode; // done without a window
    }
    tonewick::forms::TonewickApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(tonewick::forms::kApplicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("tonewick"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tonewick")));

    // Ends the program on SIGTERM, SIGINT and SIGHUP as closing the main window does.
    tonewick::app::QuitSignals quitSignals;

    tonewick::settings::SettingsStore settings;
    const auto saved = settings.read();
    // Before the first window: every text it shows is in the language chosen.
    tonewick::app::speakChosenLanguage(saved.language);

    // Declared first so that it is destroyed last: the windows go, then the engine silences
    // a sounding note and ends the playback thread.
    tonewick::playback::PlaybackEngine engine(tonewick::settings::playbackPreferences(saved));
    tonewick::session::PlaybackSession session(engine);
    // The record of every check, on a thread of its own; it outlives the windows that use it.
    tonewick::progress::ProgressService progress;

    tonewick::app::ProgramWindows windows(engine, session, progress, settings);
    progress.open();
    quitSignals.quitWith(windows.form1());

    tonewick::app::restoreWindows(saved, windows);
    const auto keepSettings = [&] { settings.write(tonewick::app::currentSettings(windows)); };
    QObject::connect(&windows.form1(), &TForm1::userSettingsChanged, &windows.form1(),
                     keepSettings);

    windows.form1().show();
    if (!startFile.isEmpty()) {
        windows.form1().openFile(startFile);
    }
    const int exitCode = QApplication::exec();
    keepSettings();
    return exitCode;
}
