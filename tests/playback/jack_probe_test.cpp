#include "playback/jack_probe.h"

#include <jack/jack.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <thread>
#include <vector>

namespace {

using tonewick::playback::jackServerRunning;
using tonewick::playback::QuietJackMessages;

std::atomic<int> messagesSeen{0};

void countMessage(const char*) {
    ++messagesSeen;
}

// The handlers are the process's: whatever was installed before the test comes back after.
class JackHandlers : public ::testing::Test {
protected:
    void SetUp() override {
        jack_set_error_function(countMessage);
        jack_set_info_function(countMessage);
    }
    void TearDown() override {
        jack_set_error_function(previousError_);
        jack_set_info_function(previousInfo_);
    }

private:
    void (*previousError_)(const char*) = jack_error_callback;
    void (*previousInfo_)(const char*) = jack_info_callback;
};

// The listing runs on the GUI thread and the playback thread at once. Two overlapping swaps
// of the handlers, unserialised, leave the silent one installed for good.
TEST_F(JackHandlers, ProbesOnTwoThreadsAtOnceLeaveTheHandlersAsTheyWere) {
    std::atomic<bool> go{false};
    std::vector<std::thread> probes;
    for (int thread = 0; thread < 2; ++thread) {
        probes.emplace_back([&go] {
            while (!go) {
                std::this_thread::yield();
            }
            for (int i = 0; i < 200; ++i) {
                jackServerRunning();
            }
        });
    }
    go = true;
    for (std::thread& probe : probes) {
        probe.join();
    }
    EXPECT_EQ(jack_error_callback, &countMessage);
    EXPECT_EQ(jack_info_callback, &countMessage);
}

// The same, step by step: a second thread asks for quiet while the first has it. Without
// serialising, it saves the silent handler as the one to restore and puts it back last.
TEST_F(JackHandlers, ASecondQuietWaitsForTheFirstToRestoreTheHandlers) {
    std::promise<void> firstRestored;
    std::atomic<bool> secondQuiet{false};
    std::optional<QuietJackMessages> first(std::in_place);
    std::thread second([&secondQuiet, restored = firstRestored.get_future()] {
        const QuietJackMessages quiet;
        secondQuiet = true;
        restored.wait();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(secondQuiet) << "two threads swapped the handlers at once";
    first.reset();
    firstRestored.set_value();
    second.join();
    EXPECT_EQ(jack_error_callback, &countMessage);
    EXPECT_EQ(jack_info_callback, &countMessage);
}

TEST_F(JackHandlers, MessagesWhileQuietGoNowhereAndComeBackAfter) {
    messagesSeen = 0;
    {
        const QuietJackMessages quiet;
        jack_error_callback("hidden");
        jack_info_callback("hidden");
    }
    EXPECT_EQ(messagesSeen, 0);
    jack_error_callback("shown");
    EXPECT_EQ(messagesSeen, 1);
}

} // namespace
