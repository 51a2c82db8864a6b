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

namespace tonewick::session {
class PlaybackSession;
}

namespace tonewick::forms {

/// @brief A sprint attempt as the record keeps it, timed now.
progress::SprintAttemptRecord sprintAttemptRecord(const course::SprintAttempt& attempt,
                                                  course::SprintKind kind);
/// @brief A recognition answer as the record keeps it, and as a check of one character (right
/// in time, copied as another key, or missed when late or unanswered), both at @p time.
progress::RecognitionAnswerRecord recognitionAnswerRecord(const course::RecognitionAnswer& answer,
                                                          const QDateTime& time);
progress::CheckRecord recognitionCheckRecord(const course::RecognitionAnswer& answer,
                                             const QDateTime& time, double characterWpm,
                                             double effectiveWpm);
/// @brief "2026-06-01 14:05 · 12400 points · up to 38 WPM".
QStringList bestSprintLines(const std::vector<progress::BestSprint>& best);

/// @brief The sprint's items and attempts and the recognition drill's answers go into the
/// record (a recognition check at the speeds of @p session, which sounds the characters);
/// the Sprint window's best attempts come from it.
void connectDrillRecord(SprintWindow& sprint, RecognitionWindow& recognition,
                        progress::ProgressService& service,
                        const session::PlaybackSession& session);

} // namespace tonewick::forms
