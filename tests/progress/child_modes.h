#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tonewick::test {

/// Runs a child mode when the arguments ask for one: "--open-record PATH" opens the record
/// and prints its status and message; "--write-checks PATH N" stores N checks, printing each
/// one's number after its commit. Returns the exit code, or -1 when no child mode was asked.
int runChildMode(int argc, char** argv);

/// This test program started in a child mode.
struct ChildRun {
    QProcess process;
    void start(const QStringList& arguments, bool asNobody = false);
};

} // namespace tonewick::test
