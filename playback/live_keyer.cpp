#include "playback/live_keyer.h"

#include "timer/thread_timing.h"

#include <algorithm>

namespace tonewick::playback {

namespace {

// The timer wakes this much before a deadline and the rest is slept to the nanosecond: a
// Qt timer may fire a millisecond late.
constexpr sending::Time kFineSleep = std::chrono::milliseconds(2);

// A word gap is seven units.
constexpr int kWordGapUnits = 7;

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
    spacing_.emplace(kWordGapUnits * sending::unitAt(settings.wpm));
}

bool LiveKeyer::busy() const {
    return keyer_ && (keyer_->nextDeadline() || !waiting_.empty());
}

void LiveKeyer::input(sending::KeyInput input, bool pressed, sending::Time time,
                      sending::Time handedAt) {
    if (!keyer_) {
        return;
    }
    const std::optional<sending::Time> idleSince = busy() ? std::nullopt : std::optional(lastEdge_);
    const sending::Time at = spacing_->place(time, handedAt, idleSince);
    const auto later = std::upper_bound(waiting_.begin(), waiting_.end(), at,
                                        [](sending::Time t, const Waiting& w) { return t < w.at; });
    waiting_.insert(later, {input, pressed, at});
    runDue();
}

void LiveKeyer::releaseAll() {
    wake_.stop();
    if (!keyer_) {
        return;
    }
    waiting_.clear();
    latest_ = std::max(latest_, sending::steadyNow());
    keyer_->releaseAll(latest_);
    sendEdges();
}

void LiveKeyer::end() {
    releaseAll();
    keyer_.reset();
    spacing_.reset();
}

// Each event goes to the keyer on its own time, in order: the keyer runs its deadlines up
// to it first, so an element it ends is ended there.
void LiveKeyer::applyWaiting(sending::Time now) {
    while (keyer_ && !waiting_.empty() && waiting_.front().at <= now) {
        const Waiting event = waiting_.front();
        waiting_.pop_front();
        latest_ = std::max(latest_, event.at);
        event.pressed ? keyer_->press(event.input, latest_) : keyer_->release(event.input, latest_);
        sendEdges();
    }
}

std::optional<sending::Time> LiveKeyer::nextWake() const {
    std::optional<sending::Time> next = keyer_->nextDeadline();
    if (!waiting_.empty()) {
        next = next ? std::min(*next, waiting_.front().at) : waiting_.front().at;
    }
    return next;
}

void LiveKeyer::runDue() {
    while (keyer_) {
        const sending::Time now = sending::steadyNow();
        applyWaiting(now);
        latest_ = std::max(latest_, now);
        keyer_->advance(latest_);
        sendEdges();
        const std::optional<sending::Time> next = nextWake();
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
        lastEdge_ = edge.time;
        keyTone_(edge.down);
        emit keyed(edge.down, edge.time.count());
    }
}

} // namespace tonewick::playback
