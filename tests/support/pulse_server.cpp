#include "support/pulse_server.h"

#include "tone_analysis.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

#include <unistd.h>

namespace tonewick::testing {

PulseServer::PulseServer() {
    // A server started as root runs as its own user, which must reach the socket's folder.
    QFile::setPermissions(folder_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::WriteOther | QFileDevice::ExeOther);
    qputenv("PULSE_SERVER", "unix:" + folder_.filePath(QStringLiteral("native")).toLocal8Bit());
}

PulseServer::~PulseServer() {
    for (QProcess* process : {&recorder_, &server_}) {
        process->kill();
        process->waitForFinished(5000);
    }
    qunsetenv("PULSE_SERVER");
}

bool PulseServer::answers() {
    QProcess info;
    info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    return info.waitForFinished(5000) && info.exitStatus() == QProcess::NormalExit &&
           info.exitCode() == 0;
}

bool PulseServer::start() {
    QStringList arguments;
    if (::geteuid() == 0) {
        // No pid file: a system-wide server keeps one in the system's folder, and a second
        // private server beside it (another test run on the machine) would refuse to start.
        arguments << QStringLiteral("--system") << QStringLiteral("--disallow-exit")
                  << QStringLiteral("--use-pid-file=no");
    }
    arguments << QStringLiteral("-n") << QStringLiteral("--daemonize=no")
              << QStringLiteral("--exit-idle-time=-1") << QStringLiteral("-L")
              << QStringLiteral("module-null-sink sink_name=tonewick rate=48000")
              << QStringLiteral("-L")
              << QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=%1")
                     .arg(folder_.filePath(QStringLiteral("native")));
    // A user's server gets folders of its own, so that a desktop's server of the same user
    // is neither in the way nor touched (a system-wide one keeps the system's).
    if (::geteuid() != 0) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), folder_.path());
        environment.insert(QStringLiteral("PULSE_STATE_PATH"), folder_.path());
        server_.setProcessEnvironment(environment);
    }
    server_.setStandardOutputFile(QProcess::nullDevice());
    server_.setStandardErrorFile(QProcess::nullDevice());
    server_.start(QStringLiteral("pulseaudio"), arguments);
    if (!server_.waitForStarted(5000)) {
        failure_ = QStringLiteral("pulseaudio cannot be started (is it installed?)");
        return false;
    }
    for (int attempt = 0; attempt < 100 && !answers(); ++attempt) {
        QThread::msleep(100);
    }
    recorder_.setStandardOutputFile(folder_.filePath(QStringLiteral("recording.f32")));
    recorder_.start(QStringLiteral("parec"),
                    {QStringLiteral("-d"), QStringLiteral("tonewick.monitor"),
                     QStringLiteral("--format=float32le"), QStringLiteral("--channels=1"),
                     QStringLiteral("--rate=48000"), QStringLiteral("--latency-msec=50")});
    if (!recorder_.waitForStarted(5000)) {
        failure_ = QStringLiteral("parec cannot be started (is pulseaudio-utils installed?)");
        return false;
    }
    // The recorder is in place once it has written something.
    QFile recording(folder_.filePath(QStringLiteral("recording.f32")));
    for (int attempt = 0; attempt < 100 && recording.size() == 0; ++attempt) {
        QThread::msleep(50);
    }
    if (recording.size() == 0) {
        failure_ = QStringLiteral("the recorder of the null sink wrote nothing");
        return false;
    }
    return true;
}

void PulseServer::end(bool kill) {
    kill ? server_.kill() : server_.terminate();
    server_.waitForFinished(5000);
    recorder_.kill();
    recorder_.waitForFinished(5000);
}

std::vector<float> PulseServer::stopRecording() {
    recorder_.terminate();
    recorder_.waitForFinished(5000);
    return analysis::readFloatFile(folder_.filePath(QStringLiteral("recording.f32")).toStdString());
}

} // namespace tonewick::testing
