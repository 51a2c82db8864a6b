#include "app/program_language.h"

#include "forms/data_folders.h"
#include "l10n/translations.h"
#include "settings/user_settings.h"

#include <QSettings>

namespace tonewick::app {

QString speakChosenLanguage(const QString& choice) {
    QStringList dataFolders;
    for (const std::string& folder : forms::programDataFolders()) {
        dataFolders << QString::fromStdString(folder);
    }
    return l10n::startSpeaking(choice, l10n::catalogueFolders(dataFolders));
}

QString speakChosenLanguage() {
    return speakChosenLanguage(
        settings::readUserSettings(*settings::openUserSettingsFile()).language);
}

} // namespace tonewick::app
