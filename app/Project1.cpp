#include "app/Unit1.h"
#include "app/error_display.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "forms/window_settings.h"
#include "playback/playback_engine.h"
#include "settings/user_settings.h"

#include <QIcon>
#include <QSettings>

int main(int argc, char** argv) {
    tonewick::app::TonewickApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(tonewick::app::kApplicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("tonewick"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tonewick")));

    const auto settingsFile = tonewick::settings::openUserSettingsFile();
    const auto saved = tonewick::settings::readUserSettings(*settingsFile);

    // Declared first so that it is destroyed last: the windows go, then the engine silences
    // a sounding note and ends the playback thread.
    tonewick::playback::PlaybackEngine engine(tonewick::settings::playbackPreferences(saved));

    // The other windows belong to the main window: closing it ends the program whatever else
    // is open, and closing one of them only hides it.
    TForm1 Form1(engine);
    auto* Form2 = new TForm2(Form1, &Form1);
    auto* Form3 = new TForm3(Form1, &Form1);
    auto* Form4 = new TForm4(Form1, &Form1);
    Form1.setWindows(Form2, Form3, Form4);

    const tonewick::forms::Windows windows{Form1, *Form2, *Form3, *Form4};
    tonewick::forms::restoreWindows(saved, windows);
    const auto keepSettings = [&] {
        tonewick::settings::writeUserSettings(*settingsFile,
                                              tonewick::forms::currentSettings(windows));
    };
    QObject::connect(&Form1, &TForm1::userSettingsChanged, &Form1, keepSettings);

    Form1.show();
    const int exitCode = QApplication::exec();
    keepSettings();
    return exitCode;
}
