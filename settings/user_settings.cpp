#include "settings/user_settings.h"

#include <QSettings>

namespace tonewick::settings {

namespace {

int readInt(const QSettings& file, const QString& key, int fallback, int low, int high) {
    bool ok = false;
    const int value = file.value(key).toInt(&ok);
    return ok && value >= low && value <= high ? value : fallback;
}

} // namespace

std::unique_ptr<QSettings> openUserSettingsFile() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Tonewick"), QStringLiteral("Tonewick"));
}

UserSettings readUserSettings(const QSettings& file) {
    const UserSettings defaults;
    UserSettings settings;
    settings.tickMs = readInt(file, QStringLiteral("speed/tickMs"), defaults.tickMs, 5, 50);
    return settings;
}

void writeUserSettings(QSettings& file, const UserSettings& settings) {
    file.setValue(QStringLiteral("speed/tickMs"), settings.tickMs);
}

} // namespace tonewick::settings
