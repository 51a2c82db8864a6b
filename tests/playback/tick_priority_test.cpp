// The playback thread runs its ticks at real-time priority (where the system allows it) and
// stays there while the next tick is queued; whatever else is queued to it in between must
// run at the normal policy, or a slow task would starve the desktop of a small machine.
#include "playback/output_catalog.h"
#include "playback/playback_engine.h"

#include <QTest>

#include <gtest/gtest.h>

#include <sched.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using tonewick::playback::MidiOutput;
using tonewick::playback::OutputChoice;
using tonewick::playback::PlaybackEngine;
namespace midi = tonewick::playback::midi;

/// The scheduling policy of the sending thread at each send, and at each close.
struct PolicyLog {
    std::vector<int> atSend(std::uint32_t message) const {
        const std::lock_guard lock(mutex);
        std::vector<int> policies;
        for (const auto& [sent, policy] : sends) {
            if (sent == message) {
                policies.push_back(policy);
            }
        }
        return policies;
    }

    mutable std::mutex mutex;
    std::vector<std::pair<std::uint32_t, int>> sends;
    std::vector<int> closes;
};

class PolicyOutput final : public MidiOutput {
public:
    explicit PolicyOutput(std::shared_ptr<PolicyLog> log) : log_(std::move(log)) {}
    std::string name() const override { return "Policy recorder"; }
    bool open() override { return true; }
    std::uint32_t send(std::uint32_t message) override {
        const std::lock_guard lock(log_->mutex);
        log_->sends.emplace_back(message, sched_getscheduler(0));
        return 0;
    }
    void close() override {
        const std::lock_guard lock(log_->mutex);
        log_->closes.push_back(sched_getscheduler(0));
    }
    std::string errorText() const override { return {}; }

private:
    std::shared_ptr<PolicyLog> log_;
};

TEST(TickPriority, WorkQueuedBetweenTicksRunsAtTheNormalPolicy) {
    auto log = std::make_shared<PolicyLog>();
    auto engine = std::make_unique<PlaybackEngine>(std::make_unique<PolicyOutput>(log));
    // One long tone: every tick after the first is silent work, the next one always queued.
    engine->loadScript(std::make_shared<const std::string>(std::string(2000, 't') + " f"));
    engine->play(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log->atSend(midi::kNoteOn).empty(); }, 5000));
    if (log->atSend(midi::kNoteOn).front() != SCHED_FIFO) {
        GTEST_SKIP() << "this system refuses real-time scheduling";
    }

    // Switching the output silences the note and closes the old output between two ticks.
    engine->selectOutput({OutputChoice::Kind::MidiPort, "ALSA", "No such port", "No such port"});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::lock_guard lock(log->mutex);
            return !log->closes.empty();
        },
        5000));
    engine.reset();

    EXPECT_EQ(log->atSend(midi::kNoteOff).front(), SCHED_OTHER);
    const std::lock_guard lock(log->mutex);
    EXPECT_EQ(log->closes.front(), SCHED_OTHER);
}

} // namespace
