/*
 * Drives the record through ProgressService, whose requests return at once and whose results
 * arrive as signals. Each test sets a spy on a signal, makes the request and then waits, which
 * runs the event loop so the signal can be delivered. Between requests the tests read the
 * service's own state: availability, error rates, weights and lesson progress. Where the file
 * matters, the service is destroyed first, so its pending writes are done before the file is
 * looked at or opened again.
 */
#include "record_fixture.h"

#include "progress/progress_service.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tonewick::test {
namespace {

using progress::kLessonDrill;
using progress::kRandomDrill;
using progress::ProgressService;

// Only an upper limit: a wait ends as soon as its signal arrives, so a passing run doesn't take
// this long.
constexpr int kWaitMs = 30000;

// The record on its own thread: requests go in, answers come back as signals.
TEST(ProgressService, StoresChecksAndAnswersWithFiguresRatesAndAnExport) {
    RecordFile file;
    ProgressService service;
    // The spy has to exist before the request, or a signal sent early would go unseen.
    QSignalSpy opened(&service, &ProgressService::opened);
    service.open(file.path);
    ASSERT_TRUE(opened.wait(kWaitMs));
    EXPECT_TRUE(service.isAvailable());
    EXPECT_TRUE(service.errorRates().empty());

    QSignalSpy stored(&service, &ProgressService::checkStored);
    service.storeCheck(makeCheck(juneNoon(1), kRandomDrill, "hhhh", "5h5h"));
    service.storeCheck(makeCheck(juneNoon(2), kLessonDrill, "ee", "ee", 1));
    // One wait may see one signal or both. Looping on the count avoids waiting for a second signal
    // that has already come.
    while (stored.size() < 2) {
        ASSERT_TRUE(stored.wait(kWaitMs));
    }
    EXPECT_TRUE(stored.at(0).at(0).toBool());
    // Two of four h were wrong. The rates are read without a request of their own, so they must be
    // up to date by the time checkStored arrives.
    EXPECT_DOUBLE_EQ(service.errorRates().at('h'), 0.5);
    EXPECT_DOUBLE_EQ(service.weightsFor("he").at('h'), progress::weightForErrorRate(0.5));
    EXPECT_DOUBLE_EQ(service.weightsFor("he").at('e'), 1.0);

    QSignalSpy figures(&service, &ProgressService::figuresLoaded);
    service.requestFigures(wholeYear());
    ASSERT_TRUE(figures.wait(kWaitMs));
    const auto loaded = figures.at(0).at(0).value<progress::ProgressFigures>();
    // One entry for h and one for e, with h first as the weaker: 50% against 100% right.
    ASSERT_EQ(loaded.characters.size(), 2u);
    EXPECT_EQ(loaded.characters[0].character, 'h');

    QSignalSpy exported(&service, &ProgressService::exportFinished);
    const QString csv = QString::fromStdString((file.folder.path() / "record.csv").string());
    service.exportCsv(wholeYear(), csv);
    ASSERT_TRUE(exported.wait(kWaitMs));
    // The signal carries success first and a message second, printed here if the export failed.
    EXPECT_TRUE(exported.at(0).at(0).toBool()) << exported.at(0).at(1).toString().toStdString();
    EXPECT_TRUE(QFile::exists(csv));
}

TEST(ProgressService, ASecondHandleOnTheSameFileRunsWithoutARecord) {
    RecordFile file;
    ProgressService first;
    QSignalSpy opened(&first, &ProgressService::opened);
    first.open(file.path);
    ASSERT_TRUE(opened.wait(kWaitMs));

    ProgressService second;
    // The first service stays alive through the whole test, as its hold on the file is what makes
    // this open fail.
    QSignalSpy unavailable(&second, &ProgressService::unavailable);
    second.open(file.path);
    ASSERT_TRUE(unavailable.wait(kWaitMs));
    EXPECT_FALSE(second.isAvailable());
    EXPECT_EQ(second.unavailableMessage(), unavailable.at(0).at(0).toString());
    EXPECT_TRUE(second.unavailableMessage().contains(QStringLiteral("in use")));
    // Without a record, checks go nowhere and draws weigh every character alike.
    QSignalSpy stored(&second, &ProgressService::checkStored);
    second.storeCheck(makeCheck(juneNoon(1), kRandomDrill, "h", "5"));
    // The answer still comes, with false, so a caller waiting for checkStored isn't left hanging.
    ASSERT_TRUE(stored.wait(kWaitMs));
    EXPECT_FALSE(stored.at(0).at(0).toBool());
    EXPECT_DOUBLE_EQ(second.weightsFor("h").at('h'), 1.0);
}

// A record already there answers at once while its file is read through for damage on the
// side: a sound one keeps the check stored meanwhile, a damaged one is given up with its
// message and left as it was.
TEST(ProgressService, AnExistingRecordOpensAtOnceAndItsDamageIsReportedAfter) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "overwritten pages" : "sound file");
        RecordFile file;
        fillAndClose(file.path);
        if (damaged) {
            overwritePages(file.path);
        }
        // Read after the damage is done and before the service opens the file, so the later
        // comparison shows only what the service changed.
        const QByteArray before = fileBytes(file.path);
        {
            ProgressService service;
            QSignalSpy opened(&service, &ProgressService::opened);
            QSignalSpy unavailable(&service, &ProgressService::unavailable);
            service.open(file.path);
            ASSERT_TRUE(opened.wait(kWaitMs));
            // Sent right after opening, without waiting for the read-through to end.
            service.storeCheck(makeCheck(juneNoon(21), kRandomDrill, "e", "e"));
            if (damaged) {
                ASSERT_TRUE(unavailable.wait(kWaitMs));
                EXPECT_FALSE(service.isAvailable());
                EXPECT_TRUE(service.unavailableMessage().contains(QStringLiteral("is damaged")));
            }
        }
        if (damaged) {
            // Byte for byte the same, so the check sent meanwhile wasn't written into the damaged
            // file either.
            EXPECT_EQ(fileBytes(file.path), before);
            continue;
        }
        progress::ProgressRecord record;
        ASSERT_EQ(record.open(file.path), progress::RecordStatus::Open);
        // The 20 checks the file was filled with, plus the one stored during the read-through.
        EXPECT_EQ(rowCount(record, QStringLiteral("checks")), 21);
    }
}

TEST(ProgressService, LessonProgressMovesInOnceAndScoresKeepTheBest) {
    RecordFile file;
    {
        ProgressService service;
        QSignalSpy opened(&service, &ProgressService::opened);
        service.open(file.path);
        ASSERT_TRUE(opened.wait(kWaitMs));
        QSignalSpy changed(&service, &ProgressService::lessonProgressChanged);
        service.moveLessonProgress({4, {{1, 90.0}}});
        ASSERT_TRUE(changed.wait(kWaitMs));
        // Below the 90 moved in, so lesson 1 keeps its score; the next call adds lesson 5 and
        // raises the unlocked lesson from 4 to 5.
        service.storeLessonScore(1, 85.0, 4);
        service.storeLessonScore(5, 91.0, 5);
        const progress::LessonProgress expected{5, {{1, 90.0}, {5, 91.0}}};
        // Read with no wait in between: the service's own progress must change within the call,
        // before the write is answered.
        EXPECT_EQ(service.lessonProgress(), expected);
    } // closing lets every queued write finish
    ProgressService service;
    QSignalSpy opened(&service, &ProgressService::opened);
    service.open(file.path);
    ASSERT_TRUE(opened.wait(kWaitMs));
    const progress::LessonProgress expected{5, {{1, 90.0}, {5, 91.0}}};
    // The same values again, this time from the file, which shows that the queued writes reached
    // it.
    EXPECT_EQ(service.lessonProgress(), expected);
}

} // namespace
} // namespace tonewick::test
