// A real process ended by a signal while a note sounds: it must end as closing the main
// window does, with the note silenced, the output closed and exit code 0.
#include <QProcess>
#include <QStringList>
#include <QTest>

#include "support/late_fifo.h"
#include "support/temp_folder.h"

#include <chrono>
#include <csignal>

class QuitSignalsTest : public QObject {
    Q_OBJECT
private slots:
    void aSignalEndsTheProgramAsClosingTheMainWindowDoes_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void aSignalEndsTheProgramAsClosingTheMainWindowDoes() {
        QFETCH(int, signalNumber);
        QProcess program;
        program.start(QStringLiteral(QUIT_SIGNALS_PROBE), {});
        QVERIFY(program.waitForStarted());
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += program.readAllStandardOutput()).contains("sounding"),
                                 20000);

        QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signalNumber), 0);
        QVERIFY(program.waitForFinished(20000));
        output += program.readAllStandardOutput();

        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QStringList lines =
            QString::fromLatin1(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lines.size() >= 3);
        QCOMPARE(lines.back(), QStringLiteral("closed 1"));
        QCOMPARE(lines[lines.size() - 2], QStringLiteral("00003c90")); // Note Off, last
    }

    // A FIFO chosen as the sprint's list, then the end asked for by a signal: nothing may hold
    // the program up. A read that waited for the FIFO's writer would keep it alive for ever.
    void aSignalEndsTheProgramWhileASprintListIsRead() {
        const tonewick::test::TempFolder folder;
        const tonewick::test::LateFifo fifo((folder.path() / "calls.fifo").string(),
                                            std::chrono::minutes(1));
        QProcess program;
        program.start(QStringLiteral(QUIT_SIGNALS_PROBE),
                      {QStringLiteral("--sprint-list"), QString::fromStdString(fifo.path())});
        QVERIFY(program.waitForStarted());
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += program.readAllStandardOutput()).contains("reading"),
                                 20000);
        QCOMPARE(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
        QVERIFY2(program.waitForFinished(20000), "the program still runs after SIGTERM");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(QuitSignalsTest)
#include "quit_signals_test.moc"
