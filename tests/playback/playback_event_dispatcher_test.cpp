/*
 * Runs a QThread on the playback event dispatcher and checks that queued calls, timers and
 * quitting work there as Qt code expects. The tests post work to an object living on that thread
 * and watch the effects from the test thread. The fixture starts the thread before each test and
 * joins it afterwards.
 */
#include "playback/playback_event_dispatcher.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

using tonewick::playback::PlaybackEventDispatcher;

class DispatcherThread : public ::testing::Test {
protected:
    // Qt accepts a custom dispatcher only before the thread starts, so the order matters. The
    // thread takes ownership of the dispatcher.
    DispatcherThread() {
        thread.setEventDispatcher(new PlaybackEventDispatcher);
        worker.moveToThread(&thread);
        thread.start();
    }
    // The thread has to finish before its QThread object is destroyed. Calling quit() and wait()
    // again after a test has already ended the thread is harmless.
    ~DispatcherThread() override {
        thread.quit();
        thread.wait();
    }

    QThread thread;
    QObject worker;
};

TEST_F(DispatcherThread, RunsQueuedCallsInOrderOnItsThread) {
    std::vector<int> order;
    std::atomic<bool> wrongThread{false};
    for (int i = 0; i < 100; ++i) {
        QMetaObject::invokeMethod(
            &worker,
            [&, i] {
                order.push_back(i);
                wrongThread = wrongThread || QThread::currentThread() != &thread;
            },
            Qt::QueuedConnection);
    }
    // Queued behind the 100 calls, this one returns only when they have run. After it the plain
    // vector can be read here without a lock.
    QMetaObject::invokeMethod(
        &worker, [] {}, Qt::BlockingQueuedConnection);
    ASSERT_EQ(order.size(), 100U);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    }
    EXPECT_FALSE(wrongThread);
}

TEST_F(DispatcherThread, FiresTimersUntilTheyStop) {
    std::atomic<int> fired{0};
    QMetaObject::invokeMethod(
        &worker,
        [&] {
            // Created inside the queued call because a QTimer must be started on the thread it
            // lives in.
            auto* timer = new QTimer(&worker);
            QObject::connect(timer, &QTimer::timeout, timer, [&fired, timer] {
                if (++fired == 3) {
                    timer->stop();
                }
            });
            timer->start(5);
        },
        Qt::QueuedConnection);
    // Polls with sleeps, as the count changes on the other thread, and gives up after about 5 s.
    for (int waited = 0; fired < 3 && waited < 5000; waited += 10) {
        QThread::msleep(10);
    }
    QThread::msleep(50); // a timer that did not stop would fire again meanwhile
    EXPECT_EQ(fired, 3);
}

TEST_F(DispatcherThread, QuitsWhileWaiting) {
    QThread::msleep(20); // the thread is blocked with nothing to do
    thread.quit();
    // quit() has to wake the blocked dispatcher. The time limit turns a missed wake-up into a
    // failed expectation at this point.
    EXPECT_TRUE(thread.wait(5000));
}

} // namespace
