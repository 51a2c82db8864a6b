#pragma once

#include "export/export_tags.h"
#include "playback/sound_settings.h"
#include "limits/limits.h"

#include <QString>

#include <cstdint>
#include <optional>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tonewick::exporter {

/// @brief The sample rate of exported audio. At 48 samples per millisecond every tick
/// boundary falls on a whole sample.
inline constexpr int kExportSampleRate = 48000;

/// @brief How a script is exported: at which speed and with which tone.
struct ExportSettings {
    int tickMs = settings::limits::tickMs.initial; ///< the speed of a script exported alone (exportScript)
    playback::SoundSettings sound;
    /// @brief Soundfont files to try, in order; empty: where the built-in synthesizer looks.
    std::vector<std::string> soundfonts;
    /// @brief What the band's random draws start from; none: one from the clock. The same
    /// seed and settings give the same samples.
    std::optional<std::uint64_t> seed;
    /// @brief The built-in synthesizer's level against its default, as it plays live.
    double levelDb = 0.0;
    ExportTags tags; ///< what the file says about itself; none by default
};

/// @brief Told how far an export has come, from 0 to 1; returns false to cancel it.
using ExportProgress = std::function<bool(double fraction)>;

/// @brief An export that failed, with the text the user sees.
class ExportError : public std::runtime_error {
public:
    explicit ExportError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

} // namespace tonewick::exporter
