#include "export/script_export.h"
#include "export/export_words.h"

#include "export/audio_export.h"
#include "export/export_format.h"
#include "export/midi_file.h"

#include <csignal>
#include <mutex>

namespace tonewick::exporter {
namespace {

// A file that would outgrow the process's file-size limit: the write fails with its reason
// ("File too large") and the export cleans up, instead of the process being killed with a
// part file left behind.
void ignoreFileSizeSignal() {
    static std::once_flag ignored;
    std::call_once(ignored, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

void checkSegment(const ScriptSegment& segment) {
    if (!segment.script) {
        throw ExportError(ExportWords::tr("There is nothing to export"));
    }
    if (!(segment.tickMs > 0.0)) {
        throw ExportError(ExportWords::tr("A script without a speed cannot be exported"));
    }
}

void checkSegment(const StationSegment& segment) {
    if (!(segment.wpm > 0.0) || !(segment.pitchHz > 0.0) || !(segment.riseMs > 0.0)) {
        throw ExportError(ExportWords::tr("A station without a speed or pitch cannot be exported"));
    }
}

void checkSegment(const ClipSegment& /*segment*/) {}

void checkTimeline(const ExportTimeline& timeline) {
    for (const TimelineSegment& segment : timeline.segments) {
        std::visit(
            [](const auto& part) {
                if (part.startSample < 0) {
                    throw ExportError(ExportWords::tr("A part of an export starts before it"));
                }
                checkSegment(part);
            },
            segment);
    }
}

} // namespace

bool exportTimeline(const QString& target, const ExportTimeline& timeline,
                    const ExportSettings& settings, const ExportProgress& progress) {
    const std::optional<ExportFormat> format = exportFormatOf(target);
    if (!format) {
        throw ExportError(unknownFormatText(target));
    }
    checkTimeline(timeline);
    ignoreFileSizeSignal();
    if (*format == ExportFormat::Midi) {
        return writeMidiFile(target, timeline, settings, progress);
    }
    return renderAudioFile(target, *format, timeline, settings, progress);
}

bool exportScript(const QString& target, morse::SharedScript script, const ExportSettings& settings,
                  const ExportProgress& progress) {
    return exportTimeline(target, scriptTimeline(std::move(script), settings.tickMs), settings,
                          progress);
}

bool exportScript(const QString& target, std::string_view script, const ExportSettings& settings,
                  const ExportProgress& progress) {
    return exportScript(target, std::make_shared<const std::string>(script), settings, progress);
}

} // namespace tonewick::exporter
