#include "forms/drill_wiring.h"

#include "forms/recognition_window.h"
#include "forms/sprint_window.h"
#include "l10n/text_locale.h"
#include "progress/progress_service.h"
#include "session/playback_session.h"

#include <QCoreApplication>

namespace tonewick::forms {

namespace {

QString latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

progress::CheckRecord sprintItemCheck(const copy::CopyCheck& check, double wpm) {
    return {progress::recordTime(), progress::kSprintDrill, 0, wpm, wpm, check.marks, {}};
}

} // namespace

progress::SprintAttemptRecord sprintAttemptRecord(const course::SprintAttempt& attempt,
                                                  course::SprintKind kind) {
    progress::SprintAttemptRecord record;
    record.time = progress::recordTime();
    record.kind = QString::fromLatin1(course::sprintKindName(kind).data());
    record.startWpm = attempt.answered().empty() ? 0.0 : attempt.answered().front().wpm;
    record.topWpm = attempt.topWpm();
    record.points = attempt.totalPoints();
    record.fixedSpeed = attempt.fixedSpeed();
    record.mostReplays = attempt.mostReplays();
    record.countsAsBest = attempt.countsAsBest();
    for (const course::SprintItem& item : attempt.answered()) {
        record.items.push_back(
            {latin1(item.sent), latin1(item.typed), item.wpm, item.replays, item.points});
    }
    return record;
}

progress::RecognitionAnswerRecord recognitionAnswerRecord(const course::RecognitionAnswer& answer,
                                                          const QDateTime& time) {
    std::optional<int> reaction;
    if (answer.reaction) {
        reaction = static_cast<int>(answer.reaction->count());
    }
    return {time, answer.character, answer.typed, reaction, answer.inTime};
}

// The answer as a copy of its character, checked by the one copy check: the key typed when it
// came in time or was another key; a right key too late counts as nothing copied.
progress::CheckRecord recognitionCheckRecord(const course::RecognitionAnswer& answer,
                                             const QDateTime& time, double characterWpm,
                                             double effectiveWpm) {
    const bool copied = answer.typed != 0 && (answer.inTime || answer.typed != answer.character);
    const std::string copy = copied ? std::string(1, answer.typed) : std::string();
    return {time,
            progress::kRecognitionDrill,
            0,
            characterWpm,
            effectiveWpm,
            copy::checkCopy(std::string(1, answer.character), copy).marks,
            {}};
}

QStringList bestSprintLines(const std::vector<progress::BestSprint>& best) {
    QStringList lines;
    for (const progress::BestSprint& attempt : best) {
        //: a best sprint: %1 when it was, %2 its points, %3 its top speed
        lines << QCoreApplication::translate("SprintWindow",
                                             "%1 \u00b7 %2 points \u00b7 up to %3 WPM")
                     .arg(l10n::dateTimeText(attempt.time.toLocalTime()))
                     .arg(attempt.points)
                     .arg(l10n::number(attempt.topWpm));
    }
    return lines;
}

void connectDrillRecord(SprintWindow& sprint, RecognitionWindow& recognition,
                        progress::ProgressService& service,
                        const session::PlaybackSession& session) {
    QObject::connect(&sprint, &SprintWindow::itemAnswered, &service,
                     [&service, &sprint](const copy::CopyCheck& check, double wpm) {
                         service.storeCheckFrom(sprintItemCheck(check, wpm), &sprint);
                     });
    QObject::connect(
        &sprint, &SprintWindow::attemptEnded, &service,
        [&service, &sprint](const course::SprintAttempt& attempt, course::SprintKind kind) {
            service.storeSprintAttemptFrom(sprintAttemptRecord(attempt, kind), &sprint);
        });
    QObject::connect(&sprint, &SprintWindow::bestAttemptsWanted, &service,
                     &progress::ProgressService::requestBestSprints);
    QObject::connect(&service, &progress::ProgressService::bestSprintsLoaded, &sprint,
                     [&sprint](const QString& kind, const std::vector<progress::BestSprint>& best) {
                         sprint.showBestAttempts(kind, bestSprintLines(best));
                     });
    QObject::connect(
        &recognition, &RecognitionWindow::answered, &service,
        [&service, &session, &recognition](const course::RecognitionAnswer& answer) {
            const QDateTime now = progress::recordTime();
            service.storeRecognitionAnswerFrom(
                recognitionAnswerRecord(answer, now),
                recognitionCheckRecord(answer, now, session.characterWpm(), session.effectiveWpm()),
                &recognition);
        });
}

} // namespace tonewick::forms
