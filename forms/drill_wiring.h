#pragma once

#include "course/recognition_drill.h"
#include "course/sprint_attempt.h"
#include "progress/check_record.h"
#include "progress/drill_record.h"

#include <QStringList>

class RecognitionWindow;
class SprintWindow;

namespace tonewick::progress {
class ProgressService;
}

namespace tonewick::forms {

/// @brief A sprint attempt as the record keeps it, timed now.
progress::SprintAttemptRecord sprintAttemptRecord(const course::SprintAttempt& attempt,
                                                  course::SprintKind kind);
/// @brief A recognition answer as the record keeps it, and as a check of one character (right
/// in time, copied as another key, or missed when late or unanswered), timed now.
progress::RecognitionAnswerRecord recognitionAnswerRecord(const course::RecognitionAnswer& answer);
progress::CheckRecord recognitionCheckRecord(const course::RecognitionAnswer& answer);
/// @brief "2026-06-01 14:05 · 12400 points · up to 38 WPM".
QStringList bestSprintLines(const std::vector<progress::BestSprint>& best);

/// @brief The sprint's items and attempts and the recognition drill's answers go into the
/// record; the Sprint window's best attempts come from it.
void connectDrillRecord(SprintWindow& sprint, RecognitionWindow& recognition,
                        progress::ProgressService& service);

} // namespace tonewick::forms
