#pragma once

#include "export/export_settings.h"

#include <QDir>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

namespace tonewick::testing {

/// Goes on to the end, never cancels.
inline bool keepGoing(double) {
    return true;
}

/// The names in @p folder, hidden ones included: what an export left behind.
inline std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

/// The settings of an export at @p tickMs with @p sound, the rest as a window's export has it.
inline exporter::ExportSettings exportSettings(int tickMs,
                                               const playback::SoundSettings& sound = {}) {
    exporter::ExportSettings settings;
    settings.tickMs = tickMs;
    settings.sound = sound;
    return settings;
}

inline QString qPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

} // namespace tonewick::testing
