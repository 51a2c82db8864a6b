#include "playback/live_keyer.h"

#include "timer/thread_timing.h"

#include <algorithm>

namespace tonewick::playback {

namespace {

// The timer wakes this much before a deadline and the rest is slept to the nanosecond: a
// Qt timer may fire a millisecond late.
constexpr sending::Time kFineSleep = std::chrono::milliseconds(2);

} // namespace

LiveKeyer::LiveKeyer(KeyTone keyTone, QObject* parent)
    : QObject(parent), keyTone_(std::move(keyTone)), wake_(this) {
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &LiveKeyer::runDue);
}

void LiveKeyer::start(const KeyerSettings& settings) {
    end();
    keyer_.emplace(settings.mode, settings.wpm);
    keyer_->setReversed(settings.reversed);
}

void LiveKeyer::input(sending::KeyInput input, bool pressed, sending::Time time) {
    if (!keyer_) {
        return;
    }
    latest_ = std::max(latest_, time);
    pressed ? keyer_->press(input, latest_) : keyer_->release(input, latest_);
    runDue();
}

void LiveKeyer::end() {
    wake_.stop();
    if (!keyer_) {
        return;
    }
    latest_ = std::max(latest_, sending::steadyNow());
    keyer_->releaseAll(latest_);
    sendEdges();
    keyer_.reset();
}

void LiveKeyer::runDue() {
    while (keyer_) {
        const sending::Time now = sending::steadyNow();
        latest_ = std::max(latest_, now);
        keyer_->advance(latest_);
        sendEdges();
        const std::optional<sending::Time> next = keyer_->nextDeadline();
        if (!next) {
            return;
        }
        const sending::Time wait = *next - sending::steadyNow();
        if (wait > kFineSleep) {
            wake_.start(std::chrono::duration_cast<std::chrono::milliseconds>(wait - kFineSleep));
            return;
        }
        timer::sleepUntil(next->count());
    }
}

void LiveKeyer::sendEdges() {
    for (const sending::KeyEdge& edge : keyer_->takeEdges()) {
        keyTone_(edge.down);
        emit keyed(edge.down, edge.time.count());
    }
}

} // namespace tonewick::playback
