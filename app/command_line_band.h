#pragma once

#include "band/band_settings.h"
#include "playback/sound_settings.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QCommandLineParser;

namespace tonewick::app {

/// @brief The click-free tone and the band as `--export` asks for them; what is not given
/// comes from the user's settings.
struct BandRequest {
    std::optional<int> toneHz; ///< given: the click-free tone at this pitch
    std::optional<int> riseMs;
    std::optional<int> snrDb; ///< given: noise at this ratio
    std::optional<int> filterHz;
    std::optional<band::Fading> qsb;
    std::optional<band::Intensity> qrn;
    std::optional<band::Intensity> qrm;
    std::optional<std::uint64_t> seed;
};

/// @brief The options' names (they only go with --export).
QStringList bandOptionNames();
/// @brief Adds --tone, --rise, --snr, --filter, --qsb, --qrn, --qrm and --seed.
void addBandOptions(QCommandLineParser& parser);
/// @brief Reads them; on a bad value, nothing, with @p error its one-line text.
std::optional<BandRequest> readBandRequest(const QCommandLineParser& parser, QString& error);
/// @brief @p sound with what @p request gives in place of the settings'.
playback::SoundSettings withBandRequest(playback::SoundSettings sound, const BandRequest& request);

} // namespace tonewick::app
