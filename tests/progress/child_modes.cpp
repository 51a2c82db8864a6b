/*
 * Lets a test run its own program again as a second process. ChildRun::start launches the current
 * executable with mode arguments, and runChildMode in the child reads them, so the parent learns
 * the outcome from standard output and the exit code.
 */
#include "child_modes.h"

#include "record_fixture.h"

#include "progress/progress_record.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace tonewick::test {

namespace {

int openRecord(const QString& path) {
    progress::ProgressRecord record;
    const auto status = record.open(path);
    std::printf("%d\n%s\n", static_cast<int>(status), qPrintable(record.message()));
    return 0;
}

int writeChecks(const QString& path, int count) {
    progress::ProgressRecord record;
    if (record.open(path) != progress::RecordStatus::Open) {
        // Exit code 2 means the record didn't open, 3 that a store failed.
        return 2;
    }
    for (int n = 1; n <= count; ++n) {
        // The lesson field numbers the checks, so the parent can tell which ones arrived.
        if (!record.store(
                makeCheck(juneNoon(1).addSecs(n), progress::kRandomDrill, "paris", "parix", n))) {
            return 3;
        }
        std::printf("%d\n", n);
        // Output to a pipe is buffered, so without the flush a child killed midway would lose
        // numbers it had already committed.
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int runChildMode(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--open-record") == 0) {
        return openRecord(QString::fromLocal8Bit(argv[2]));
    }
    if (argc >= 4 && std::strcmp(argv[1], "--write-checks") == 0) {
        return writeChecks(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    }
    return -1;
}

void ChildRun::start(const QStringList& arguments, bool asNobody) {
    if (asNobody) {
        // The group goes first, since a process that has given up root may no longer change it.
        process.setChildProcessModifier([] {
            // Root writes anywhere; the child gives that up to meet the folder's permissions.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
                ::_exit(4);
            }
        });
    }
    process.start(QCoreApplication::applicationFilePath(), arguments);
}

} // namespace tonewick::test
