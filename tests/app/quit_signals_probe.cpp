// The program's windows and player as start-up makes them, on a recording output, ending on
// a quit signal. Prints "sounding" once a note sounds; after the end, every message sent
// (packed, in hexadecimal) and how often the output was closed. With "--sprint-list FILE" it
// starts a sprint from that list file instead and prints "reading" once it has begun.
#include "app/quit_signals.h"
#include "forms/sprint_window.h"
#include "main_window_fixture.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void startSprintFromList(MainWindowFixture& fixture, const char* listFile) {
    SprintWindow& sprint = fixture.windows->sprint();
    sprint.show();
    sprint.setListFile(QString::fromLocal8Bit(listFile));
    sprint.startAttempt();
    std::puts("reading");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    tonewick::app::QuitSignals quitSignals;
    std::shared_ptr<tonewick::playback::MessageLog> log;
    int exitCode = 0;
    if (argc == 3 && std::strcmp(argv[1], "--sprint-list") == 0) {
        MainWindowFixture fixture;
        quitSignals.quitWith(*fixture.form1);
        fixture.form1->show();
        startSprintFromList(fixture, argv[2]);
        exitCode = QApplication::exec();
        fixture.shutDown();
        return exitCode;
    }
    {
        MainWindowFixture fixture;
        log = fixture.log;
        quitSignals.quitWith(*fixture.form1);
        fixture.form1->show();
        // One tone of half a minute: the signal comes while it sounds.
        fixture.engine->loadScript(
            std::make_shared<const std::string>(std::string(3000, 't') + " f"));
        fixture.engine->play(10);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            const auto sent = log->values();
            if (!sent.empty() && sent.back() == tonewick::playback::midi::kNoteOn) {
                std::puts("sounding");
                std::fflush(stdout);
                poll.stop();
            }
        });
        poll.start(5);
        exitCode = QApplication::exec();
        fixture.shutDown();
    }
    for (const std::uint32_t message : log->values()) {
        std::printf("%08x\n", static_cast<unsigned>(message));
    }
    std::printf("closed %d\n", log->closeCount());
    return exitCode;
}
