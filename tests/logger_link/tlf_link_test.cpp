// tlf, a contest logger of Debian's, run in a terminal as a user runs it (tmux on a private
// server), set up to key through the link on the loopback: what it sends at its start, a CQ
// from its F1 key, Escape, and speed from Page Up.
#include "link_fixture.h"
#include "support/temp_folder.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

using namespace tonewick::logger_link;
using namespace tonewick::logger_link::testing;
using tonewick::test::TempFolder;

// A tmux server of the test's own, taken down with everything in it.
class Terminal {
public:
    Terminal() : name_("tonewick-tlf-" + QString::number(QCoreApplication::applicationPid())) {}
    ~Terminal() { tmux({"kill-server"}); }

    bool start(const QString& folder, const QString& command) {
        return tmux(
            {"new-session", "-d", "-s", "tlf", "-x", "120", "-y", "40", "-c", folder, command});
    }
    bool keys(const QStringList& keys) {
        return tmux(QStringList{"send-keys", "-t", "tlf"} + keys);
    }
    QString screen() {
        QProcess process;
        process.start("tmux", {"-L", name_, "capture-pane", "-p", "-t", "tlf"});
        process.waitForFinished();
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

private:
    bool tmux(const QStringList& arguments) {
        QProcess process;
        process.start("tmux", QStringList{"-L", name_} + arguments);
        return process.waitForFinished() && process.exitCode() == 0;
    }

    QString name_;
};

void writeConfig(const TempFolder& folder, std::uint16_t port) {
    std::ofstream config(folder.path() / "logcfg.dat");
    config << "RULES=cqww\n"
              "CALL=W1TW\n"
              "CONTEST=cqww\n"
              "LOGFILE=practice.log\n"
              "CONTEST_MODE\n"
              "NETKEYER\n"
              "NETKEYERHOST=127.0.0.1\n"
              "NETKEYERPORT="
           << port
           << "\n"
              "CWSPEED=26\n"
              "CWTONE=700\n"
              "F1=CQ DE % TEST\n";
}

bool holds(const std::vector<std::string>& requests, const std::string& request) {
    return std::ranges::find(requests, request) != requests.end();
}

TEST(TlfThroughTheLink, KeysACqFromItsF1Key) {
    if (QStandardPaths::findExecutable("tlf").isEmpty() ||
        QStandardPaths::findExecutable("tmux").isEmpty()) {
        GTEST_SKIP()
            << "tlf or tmux is not installed (scripts/setup-debian.sh --test installs both)";
    }
    LinkFixture fixture;
    ASSERT_TRUE(fixture.keyer.state.listening) << fixture.keyer.state.error;
    TempFolder folder;
    writeConfig(folder, fixture.keyer.state.port);
    Terminal terminal;
    const QString where = QString::fromStdString(folder.path().string());
    ASSERT_TRUE(terminal.start(where, "env HOME=" + where + " tlf"));

    // At its start tlf resets the keyer and sets its tone and speed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return holds(fixture.keyer.requests, "speed 26"); },
                                LinkFixture::kPatience))
        << terminal.screen().toStdString();
    EXPECT_EQ(fixture.keyer.requests.front(), "reset");
    EXPECT_TRUE(holds(fixture.keyer.requests, "tone 700"));

    // Past its welcome, F1 sends its CQ; Escape stops it; Page Up makes it faster.
    ASSERT_TRUE(QTest::qWaitFor([&] { return terminal.screen().contains("Press any key"); },
                                LinkFixture::kPatience))
        << terminal.screen().toStdString();
    terminal.keys({"Enter"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return terminal.screen().contains("Score"); },
                                LinkFixture::kPatience))
        << terminal.screen().toStdString();
    QTest::qWait(500);
    terminal.keys({"F1"});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return holds(fixture.keyer.requests, "text [CQ DE W1TW TEST]"); },
                        LinkFixture::kPatience))
        << terminal.screen().toStdString();
    terminal.keys({"Escape"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return holds(fixture.keyer.requests, "abort"); },
                                LinkFixture::kPatience));
    terminal.keys({"PageUp"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return holds(fixture.keyer.requests, "speed 28"); },
                                LinkFixture::kPatience));
    EXPECT_EQ(fixture.link.counters().malformed, 0U);
}

} // namespace
