#include "export/export_format.h"
#include "export/export_words.h"

#include <QFileInfo>

#include <array>
#include <utility>

namespace tonewick::exporter {
namespace {

constexpr std::array<std::pair<const char*, ExportFormat>, 8> kExtensions{{
    {"wav", ExportFormat::Wav},
    {"flac", ExportFormat::Flac},
    {"ogg", ExportFormat::Ogg},
    {"oga", ExportFormat::Ogg},
    {"mp3", ExportFormat::Mp3},
    {"opus", ExportFormat::Opus},
    {"mid", ExportFormat::Midi},
    {"midi", ExportFormat::Midi},
}};

} // namespace

std::optional<ExportFormat> exportFormatOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const auto& [extension, format] : kExtensions) {
        if (suffix == QLatin1String(extension)) {
            return format;
        }
    }
    return std::nullopt;
}

bool isAudioFormat(ExportFormat format) {
    return format != ExportFormat::Midi;
}

QString exportExtensionsText() {
    //: the endings of the names of the files an export writes
    return ExportWords::tr(".wav, .flac, .ogg, .mp3, .opus or .mid");
}

QString unknownFormatText(const QString& fileName) {
    //: %2 is the list of the names' endings, ".wav, .flac, .ogg, .mp3, .opus or .mid"
    return ExportWords::tr("Cannot export to %1: the name must end in %2")
        .arg(fileName, exportExtensionsText());
}

} // namespace tonewick::exporter
