#include "forms/pileup_wiring.h"

#include "forms/pileup_results.h"
#include "forms/pileup_window.h"
#include "progress/progress_service.h"

namespace tonewick::forms {

void connectPileUpRecord(PileUpWindow& window, progress::ProgressService& service) {
    QObject::connect(&window, &PileUpWindow::runEnded, &service,
                     [&service, &window](const onair::RunResult& result, int activity) {
                         service.storePileUpRunFrom(runRecord(result, activity), callsCheck(result),
                                                    &window);
                     });
    QObject::connect(&window, &PileUpWindow::bestRunsWanted, &service,
                     &progress::ProgressService::requestBestPileUps);
    QObject::connect(
        &service, &progress::ProgressService::bestPileUpsLoaded, &window,
        [&window](const QString& contest, const std::vector<progress::BestPileUp>& best) {
            QStringList lines;
            for (const progress::BestPileUp& run : best) {
                lines << bestRunLine(run);
            }
            window.showBestRuns(contest, lines);
        });
}

} // namespace tonewick::forms
