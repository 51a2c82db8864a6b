#include "forms/drill_wiring.h"

#include "forms/recognition_window.h"
#include "forms/sprint_window.h"
#include "progress/progress_service.h"

namespace tonewick::forms {

namespace {

QString latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

progress::CheckRecord sprintItemCheck(const copy::CopyCheck& check, double wpm) {
    return {QDateTime::currentDateTime(), progress::kSprintDrill, 0, wpm, wpm, check.marks, {}};
}

} // namespace

progress::SprintAttemptRecord sprintAttemptRecord(const course::SprintAttempt& attempt,
                                                  course::SprintKind kind) {
    progress::SprintAttemptRecord record;
    record.time = QDateTime::currentDateTime();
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

progress::RecognitionAnswerRecord recognitionAnswerRecord(const course::RecognitionAnswer& answer) {
    std::optional<int> reaction;
    if (answer.reaction) {
        reaction = static_cast<int>(answer.reaction->count());
    }
    return {QDateTime::currentDateTime(), answer.character, answer.typed, reaction, answer.inTime};
}

progress::CheckRecord recognitionCheckRecord(const course::RecognitionAnswer& answer) {
    copy::MarkedChar mark{answer.character, 0, copy::Mark::Missed};
    if (answer.inTime) {
        mark = {answer.character, answer.character, copy::Mark::Right};
    } else if (answer.typed != 0 && answer.typed != answer.character) {
        mark = {answer.character, answer.typed, copy::Mark::Wrong};
    }
    return {QDateTime::currentDateTime(), progress::kRecognitionDrill, 0, 0.0, 0.0, {mark}, {}};
}

QStringList bestSprintLines(const std::vector<progress::BestSprint>& best) {
    QStringList lines;
    for (const progress::BestSprint& attempt : best) {
        lines << QStringLiteral("%1 \u00b7 %2 points \u00b7 up to %3 WPM")
                     .arg(attempt.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")))
                     .arg(attempt.points)
                     .arg(attempt.topWpm);
    }
    return lines;
}

void connectDrillRecord(SprintWindow& sprint, RecognitionWindow& recognition,
                        progress::ProgressService& service) {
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
    QObject::connect(&recognition, &RecognitionWindow::answered, &service,
                     [&service, &recognition](const course::RecognitionAnswer& answer) {
                         service.storeRecognitionAnswerFrom(recognitionAnswerRecord(answer),
                                                            &recognition);
                         service.storeCheckFrom(recognitionCheckRecord(answer), &recognition);
                     });
}

} // namespace tonewick::forms
