#pragma once

#include "course/lesson_run.h"
#include "course/recognition_drill.h"
#include "course/sprint_attempt.h"
#include "export/export_job.h"

#include <QString>

/// The drills' last runs as exports: the Morse as it was sent, the answer key beside it, and
/// tags that name the set. No window here; the windows ask and send the job on.
namespace tonewick::forms {

/// @brief The run's groups at its speed and gaps, as one script.
exporter::ExportJob lessonRunExport(const course::LessonRun& run);
/// @brief The items sent, each at its own speed, a pause after each; @p kind says what they
/// were, as the window names it ("Generated callsigns").
exporter::ExportJob sprintExport(const std::vector<course::SprintItem>& items, const QString& kind);
/// @brief The characters asked, at @p tickMs, a pause after each.
exporter::ExportJob recognitionExport(const std::vector<course::RecognitionAnswer>& answers,
                                      int tickMs);

/// @brief The silence after each item of a sprint or recognition export: time to write it.
inline constexpr double kItemPauseMs = 3000.0;

} // namespace tonewick::forms
