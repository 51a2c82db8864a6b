// The record at the scale of ten years of daily practice: fills a database with a million
// checks (five characters each), then reports what the Progress window waits for (its
// figures, at opening and later), what a drill waits for in the background (storing one
// check, the error rates), the check of the whole file for damage, and the file's size.
//
// progress_bench [checks, default 1000000] [folder, default a fresh temporary one]
#include "bench/percentile.h"
#include "callsigns/seeded_draw.h"
#include "progress/progress_record.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace tonewick::progress;
using Clock = std::chrono::steady_clock;

// 26 letters, 10 digits and 6 marks: the 42 characters the report below names. The order matters,
// since drawCheck raises the error rate with the position in this string.
constexpr std::string_view kPool = "abcdefghijklmnopqrstuvwxyz0123456789,;:.?/";
constexpr int kYears = 10;
constexpr int kBatch = 20'000;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A learner whose error rate differs by character (up to a third for the last ones drawn).
// The seeded draws, so that a seed fills the same record on every standard library.
CheckRecord drawCheck(std::mt19937_64& random, const QDateTime& time) {
    using tonewick::callsigns::uniformIndex;
    using tonewick::callsigns::unitDraw;
    CheckRecord check{time, unitDraw(random) < 0.5 ? kLessonDrill : kRandomDrill, 7, 20.0, 12.0, {},
                      {}};
    for (int i = 0; i < 5; ++i) {
        const std::size_t index = uniformIndex(random, kPool.size());
        const char sent = kPool[index];
        const double errorRate = 0.33 * static_cast<double>(index) / kPool.size();
        if (unitDraw(random) >= errorRate) {
            check.chars.push_back({sent, sent, tonewick::copy::Mark::Right});
        } else if (unitDraw(random) < 0.2) {
            check.chars.push_back({sent, 0, tonewick::copy::Mark::Missed});
        } else {
            check.chars.push_back(
                {sent, kPool[uniformIndex(random, kPool.size())], tonewick::copy::Mark::Wrong});
        }
    }
    return check;
}

bool fill(ProgressRecord& record, int checks, const QDateTime& first) {
    std::mt19937_64 random(20'260'615);
    const qint64 spanMs = qint64{kYears} * 365 * 24 * 3600 * 1000;
    std::vector<CheckRecord> batch;
    for (int n = 0; n < checks; ++n) {
        batch.push_back(drawCheck(random, first.addMSecs(spanMs * n / checks)));
        if (static_cast<int>(batch.size()) == kBatch || n + 1 == checks) {
            if (!record.storeAll(batch)) {
                return false;
            }
            batch.clear();
        }
    }
    return true;
}

struct Spread {
    double median;
    double worst;
};

Spread timeRuns(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        times.push_back(msSince(start));
    }
    return {tonewick::bench::percentile(times, 0.5), tonewick::bench::percentile(times, 1.0)};
}

void report(const char* what, Spread spread) {
    std::printf("%-52s median %9.2f ms   worst %9.2f ms\n", what, spread.median, spread.worst);
}

double megabytes(const QString& path) {
    return static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0);
}

// The check of the whole file, and how soon it stops when asked to (as at exit).
void reportCheck(const QString& path) {
    const std::atomic_bool never{false};
    const auto start = Clock::now();
    const FileCheck found = checkRecordFile(path, never);
    std::printf("%-52s %9.2f ms (%s)\n", "whole-file check", msSince(start),
                found.outcome == FileCheck::Outcome::Sound ? "sound" : "NOT SOUND");
    std::atomic_bool stop{false};
    Clock::time_point stopAsked;
    // The outcome of this second check is dropped; only its ending is timed. The thread holds
    // references to path and stop, so it must be joined before this function returns.
    std::thread checker([&] { checkRecordFile(path, stop); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Taken before the flag is set, so the figure covers everything from the request to the
    // thread's end. If a small file is checked in under 300 ms, only the join is measured.
    stopAsked = Clock::now();
    stop.store(true);
    checker.join();
    std::printf("%-52s %9.2f ms\n", "whole-file check, stopped 300 ms in: ends after",
                msSince(stopAsked));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int checks = argc > 1 ? std::atoi(argv[1]) : 1'000'000;
    QTemporaryDir temporary;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path();
    const QString path = folder + QStringLiteral("/progress.sqlite");
    QFile::remove(path);

    const QDateTime first(QDate::currentDate().addYears(-kYears), QTime(18, 0));
    {
        ProgressRecord record;
        if (record.open(path) != RecordStatus::Open) {
            std::fprintf(stderr, "%s\n", qPrintable(record.message()));
            return 1;
        }
        const auto start = Clock::now();
        if (!fill(record, checks, first)) {
            std::fprintf(stderr, "filling the record failed\n");
            return 1;
        }
        std::printf("filled %d checks (%d characters) in %.1f s\n", checks, 5 * checks,
                    msSince(start) / 1000.0);
    }

    {
        ProgressRecord checkedFirst;
        const auto start = Clock::now();
        checkedFirst.open(path);
        std::printf("%-52s %9.2f ms\n", "open, whole file checked first", msSince(start));
    }
    ProgressRecord record;
    const auto openStart = Clock::now();
    record.open(path, DamageCheck::InBackground);
    record.figures({QDate::currentDate().addDays(-27), QDate::currentDate(), {}});
    std::printf("%-52s %9.2f ms\n", "open and first figures, check on the side",
                msSince(openStart));
    reportCheck(path);
    record.checkFinished({});
    const QDate today = QDate::currentDate();
    const ProgressQuery fourWeeks{today.addDays(-27), today, {}};
    const ProgressQuery tenYears{first.date(), today, {}};
    const ProgressQuery tenYearsRandom{first.date(), today, kRandomDrill};
    report("figures, last four weeks, every drill",
           timeRuns(7, [&] { record.figures(fourWeeks); }));
    report("figures, ten years, every drill", timeRuns(7, [&] { record.figures(tenYears); }));
    report("figures, ten years, random drill",
           timeRuns(7, [&] { record.figures(tenYearsRandom); }));
    report("error rates of 42 characters (last 200 each)",
           timeRuns(7, [&] { record.recentErrorRates(std::string(kPool)); }));

    std::mt19937_64 random(7);
    report("store one check (5 characters, synced commit)",
           timeRuns(200, [&] { record.store(drawCheck(random, recordTime())); }));
    record.close(); // checkpoints the write-ahead log into the file
    std::printf("%-52s %9.1f MiB (%.0f bytes per check)\n", "file size", megabytes(path),
                megabytes(path) * 1024 * 1024 / checks);
    return 0;
}
