// The one helper that raises threads to real-time priority, on a thread of the test's own:
// raised by itself (the timer's ticks, the synthesizer's render thread) and by its kernel
// id from another thread (the sound server's client thread).
#include "timer/thread_timing.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace {

using tonewick::timer::raiseToRealTime;
using tonewick::timer::Scheduling;

// A thread that waits for jobs and runs each on itself.
class Worker {
public:
    Worker() : thread_([this] { serve(); }) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return id_ != 0; });
    }
    ~Worker() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    pid_t id() const { return id_; }

    template <typename Job> auto run(Job job) {
        std::packaged_task<decltype(job())()> task(std::move(job));
        auto result = task.get_future();
        {
            const std::lock_guard lock(mutex_);
            job_ = [&task] { task(); };
        }
        changed_.notify_all();
        return result.get();
    }

    // What the kernel says, not the threads library's copy.
    Scheduling kernelScheduling() const {
        sched_param param{};
        sched_getparam(id_, &param);
        return {sched_getscheduler(id_), param.sched_priority};
    }

private:
    void serve() {
        std::unique_lock lock(mutex_);
        id_ = gettid();
        changed_.notify_all();
        for (;;) {
            changed_.wait(lock, [this] { return done_ || job_; });
            if (done_) {
                return;
            }
            const std::function<void()> job = std::exchange(job_, {});
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> job_;
    pid_t id_ = 0;
    bool done_ = false;
    std::thread thread_;
};

enum class Raiser { Itself, AnotherThread };

struct RaiseCase {
    const char* name;
    Raiser raiser;
};

class RaiseToRealTime : public ::testing::TestWithParam<RaiseCase> {
protected:
    std::optional<Scheduling> raise(int priority) {
        if (GetParam().raiser == Raiser::Itself) {
            return worker.run([priority] { return raiseToRealTime(0, priority); });
        }
        return raiseToRealTime(worker.id(), priority);
    }

    Worker worker;
};

TEST_P(RaiseToRealTime, PutsANormalThreadUnderFifoAtThePriorityGiven) {
    const std::optional<Scheduling> previous = raise(20);
    if (!previous) {
        GTEST_SKIP() << "real-time scheduling is not allowed here";
    }
    EXPECT_EQ(previous->policy, SCHED_OTHER);
    EXPECT_EQ(worker.kernelScheduling().policy, SCHED_FIFO);
    EXPECT_EQ(worker.kernelScheduling().priority, 20);
    // Raised by itself, the threads library's own copy must agree, or a later restore from
    // that copy would undo nothing.
    if (GetParam().raiser == Raiser::Itself) {
        const int libraryPolicy = worker.run([] {
            int policy = 0;
            sched_param param{};
            pthread_getschedparam(pthread_self(), &policy, &param);
            return policy;
        });
        EXPECT_EQ(libraryPolicy, SCHED_FIFO);
    }
}

TEST_P(RaiseToRealTime, LeavesARealTimeThreadAsItsOwnerSetIt) {
    const bool ownerSet = worker.run([] {
        sched_param param{};
        param.sched_priority = 10;
        return pthread_setschedparam(pthread_self(), SCHED_RR, &param) == 0;
    });
    if (!ownerSet) {
        GTEST_SKIP() << "real-time scheduling is not allowed here";
    }
    EXPECT_FALSE(raise(20).has_value());
    EXPECT_EQ(worker.kernelScheduling().policy, SCHED_RR);
    EXPECT_EQ(worker.kernelScheduling().priority, 10);
}

INSTANTIATE_TEST_SUITE_P(Table, RaiseToRealTime,
                         ::testing::Values(RaiseCase{"Itself", Raiser::Itself},
                                           RaiseCase{"ByItsKernelId", Raiser::AnotherThread}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
