#include "export/script_export.h"

#include "export/audio_file.h"
#include "export/export_format.h"
#include "export/midi_file.h"

namespace tonewick::exporter {

bool exportScript(const QString& target, std::string_view script, const ExportSettings& settings,
                  const ExportProgress& progress) {
    const std::optional<ExportFormat> format = exportFormatOf(target);
    if (!format) {
        throw ExportError(unknownFormatText(target));
    }
    if (*format == ExportFormat::Midi) {
        return writeMidiFile(target, script, settings, progress);
    }
    return renderAudioFile(target, *format, script, settings, progress);
}

} // namespace tonewick::exporter
