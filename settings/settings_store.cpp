/*
 * Keeps one shared QSettings and passes it to the free settings functions: read() gets a checked
 * UserSettings, write() stores one back.
 */
#include "settings/settings_store.h"

#include <QSettings>

namespace tonewick::settings {

SettingsStore::SettingsStore() : file_(openUserSettingsFile()) {}

SettingsStore::SettingsStore(std::shared_ptr<QSettings> file) : file_(std::move(file)) {}

UserSettings SettingsStore::read() const {
    return readUserSettings(*file_);
}

void SettingsStore::write(const UserSettings& settings) {
    writeUserSettings(*file_, settings);
}

} // namespace tonewick::settings
