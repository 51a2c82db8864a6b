#pragma once

#include "settings/user_settings.h"

#include <QString>

#include <functional>
#include <memory>

class QSettings;

namespace tonewick::settings {

class SettingsWriteWatch;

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
    ~SettingsStore();

    /// @brief Every setting; a missing, unreadable or bad value gives its default.
    UserSettings read() const;
    /// @brief Writes every setting, keeping a damaged file aside first.
    void write(const UserSettings& settings);

    /// @brief The file itself, for those that keep keys of their own in it.
    const std::shared_ptr<QSettings>& file() const { return file_; }

    /// @brief Called with @p tell, once a run, when a write of the file fails, whoever wrote
    /// (this store, or a window's own keys): the words say why (a read-only disk or folder, a
    /// full disk, a folder in the file's place). The settings stay in use, in memory, and
    /// reach the file with the next write that can be made.
    void whenWriteFails(std::function<void(const QString& message)> tell);

private:
    std::shared_ptr<QSettings> file_;
    std::unique_ptr<SettingsWriteWatch> watch_;
};

/// @brief What the learner is told when the settings file @p fileName cannot be written:
/// why, asked of the disk, and that the settings stay in use until the program ends.
QString settingsNotWrittenText(const QString& fileName);

} // namespace tonewick::settings
