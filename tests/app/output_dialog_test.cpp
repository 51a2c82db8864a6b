#include "forms/output_dialog.h"
#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "support/jack_server.h"
#include "test_main.h"

#include <QAction>
#include <QListWidget>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using tonewick::forms::OutputDialog;

namespace {

using namespace std::chrono_literals;

QListWidget* listOf(QWidget& dialog) {
    return dialog.findChild<QListWidget*>(QStringLiteral("outputList"));
}

void triggerMidiDevice(MainWindowFixture& fixture) {
    auto* action = fixture.form1->findChild<QAction*>(QStringLiteral("MIDIDevice1"));
    QVERIFY(action != nullptr);
    action->trigger();
}

// Should the window wait on the stopped server after all, the server runs on after a while,
// so that the test fails instead of hanging.
class Rescue {
public:
    explicit Rescue(tonewick::testing::JackServer& server)
        : thread_([this, &server, done = done_.get_future()] {
              done.wait_for(20s);
              resumed_ = true;
              server.resume();
          }) {}
    ~Rescue() { end(); }
    bool resumed() const { return resumed_; }
    void end() {
        if (thread_.joinable()) {
            done_.set_value();
            thread_.join();
        }
    }

private:
    std::promise<void> done_;
    std::atomic<bool> resumed_{false};
    std::thread thread_;
};

} // namespace

// MIDI-Device probes JACK for its ports. A server stopped with SIGSTOP never answers.
class OutputDialogTest : public QObject {
    Q_OBJECT
private slots:
    void aStoppedJackServerLeavesTheDialogOpenAndLooking() {
        tonewick::testing::JackServer server;
        if (!server.waitUntilReady(20s)) {
            QSKIP(server.failure().c_str());
        }
        MainWindowFixture fixture;
        server.pause();
        Rescue rescue(server);
        bool shownWhileStopped = false;
        QString looking;
        {
            ModalWatcher watcher([&](QDialog& dialog) {
                shownWhileStopped = !rescue.resumed();
                if (auto* outputs = qobject_cast<OutputDialog*>(&dialog);
                    outputs && outputs->isLooking()) {
                    looking = listOf(dialog)->item(0)->text();
                }
                dialog.reject();
            });
            triggerMidiDevice(fixture);
            QCOMPARE(watcher.seen().size(), 1u);
        }
        QVERIFY2(shownWhileStopped, "the dialog waited for the JACK server");
        QCOMPARE(looking, QStringLiteral("Looking for sound outputs\u2026"));

        // Once the server answers, the outputs come into a dialog still open.
        rescue.end();
        server.resume();
        int listed = 0;
        ModalWatcher watcher([&](QDialog& dialog) {
            auto* outputs = qobject_cast<OutputDialog*>(&dialog);
            if (outputs != nullptr && !outputs->isLooking()) {
                listed = listOf(dialog)->count();
                dialog.reject();
            }
        });
        triggerMidiDevice(fixture);
        QVERIFY(listed > 0);
    }
};

TONEWICK_WIDGET_TEST_MAIN(OutputDialogTest)
#include "output_dialog_test.moc"
