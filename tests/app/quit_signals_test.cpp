// A real process ended by a signal while a note sounds: it must end as closing the main
// window does, with the note silenced, the output closed and exit code 0.
#include <QProcess>
#include <QStringList>
#include <QTest>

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
};

QTEST_GUILESS_MAIN(QuitSignalsTest)
#include "quit_signals_test.moc"
