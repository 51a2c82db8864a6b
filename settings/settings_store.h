#pragma once

#include "settings/user_settings.h"

#include <memory>

class QSettings;

namespace tonewick::settings {

/// @brief The one settings file of a run, made at start-up and handed to whoever keeps
/// something in it: the windows' settings, and the lessons' progress while there is no
/// record. Everything reads and writes through the same QSettings, so no part of the
/// program sees a stale copy of another's keys.
class SettingsStore {
public:
    /// @brief The user's settings file at the platform's usual place.
    SettingsStore();
    /// @brief Another file (tests: one in a temporary folder).
    explicit SettingsStore(std::shared_ptr<QSettings> file);

    /// @brief Every setting; a missing, unreadable or bad value gives its default.
    UserSettings read() const;
    /// @brief Writes every setting, keeping a damaged file aside first.
    void write(const UserSettings& settings);

    /// @brief The file itself, for those that keep keys of their own in it.
    const std::shared_ptr<QSettings>& file() const { return file_; }

private:
    std::shared_ptr<QSettings> file_;
};

} // namespace tonewick::settings
