#include "playback/station_thread.h"

#include "playback/message_queue.h"

#include <algorithm>
#include <chrono>

namespace tonewick::playback {
namespace {

constexpr double kFrameRate = 48000.0;
// Looked at this often at the least, whatever it waits for.
constexpr std::int64_t kLongestWaitNs = 50'000'000;

} // namespace

StationThread::StationThread(Send send)
    : send_(std::move(send)), stations_(std::make_unique<StationMidi>(kFrameRate)),
      frames_(kFrameRate), events_(std::make_unique<StationEvents>()), originNs_(steadyNowNs()),
      thread_([this] { run(); }) {}

StationThread::~StationThread() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    woken_.notify_one();
    thread_.join();
}

bool StationThread::post(const band::Command& command, std::int64_t atNs) {
    const bool posted = link_.post(command, atNs);
    wake();
    return posted;
}

bool StationThread::post(const StationOrder& order) {
    const bool posted = link_.post(order);
    wake();
    return posted;
}

void StationThread::wake() {
    {
        const std::lock_guard lock(mutex_);
        ordered_ = true;
    }
    woken_.notify_one();
}

std::int64_t StationThread::frameOf(std::int64_t ns) const {
    return static_cast<std::int64_t>(static_cast<double>(ns - originNs_) * kFrameRate / 1e9);
}

std::int64_t StationThread::nsOf(std::int64_t frame) const {
    return originNs_ + static_cast<std::int64_t>(static_cast<double>(frame) * 1e9 / kFrameRate);
}

void StationThread::run() {
    while (true) {
        bool stopping = false;
        {
            const std::lock_guard lock(mutex_);
            stopping = stopping_;
            ordered_ = false;
        }
        takeOrders();
        if (stopping) {
            band::Command stop;
            stop.kind = band::Command::Kind::StopAllStations;
            stop.frame = rendered_;
            (void)stations_->schedule(stop);
        }
        renderUntil(frameOf(steadyNowNs()) + 1);
        if (stopping) {
            return;
        }
        waitForNext();
    }
}

void StationThread::takeOrders() {
    const auto onTime = [this](std::int64_t atNs) { return frameOf(atNs); };
    (void)frames_.take(link_, onTime, rendered_, *stations_);
}

void StationThread::renderUntil(std::int64_t frame) {
    events_->count = 0;
    stations_->render(rendered_, std::max(frame, rendered_), *events_);
    rendered_ = std::max(frame, rendered_);
    for (std::size_t i = 0; i < events_->count; ++i) {
        send_(events_->items[i].bytes.data(), events_->items[i].size);
    }
    band::StationReports& reports = stations_->reports();
    for (auto report = reports.front(); report; report = reports.front()) {
        if (!link_.report(*report, nsOf(report->frame))) {
            break;
        }
        reports.pop();
    }
}

void StationThread::waitForNext() {
    const std::int64_t next = stations_->nextFrame();
    const std::int64_t now = steadyNowNs();
    std::int64_t untilNs = now + kLongestWaitNs;
    if (next != band::StationKeying::kNever) {
        untilNs = std::min(untilNs, nsOf(next));
    }
    std::unique_lock lock(mutex_);
    woken_.wait_until(lock,
                      std::chrono::steady_clock::time_point(std::chrono::nanoseconds(untilNs)),
                      [this] { return ordered_ || stopping_; });
}

} // namespace tonewick::playback
