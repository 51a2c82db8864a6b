#include "onair/message_keyer.h"

#include "keying/keying_service.h"

#include <algorithm>

namespace tonewick::onair {

namespace {

// A word gap is seven dits.
constexpr int kWordGapUnits = 7;

} // namespace

MessageKeyer::MessageKeyer(keying::KeyingService& keying, QObject* parent)
    : QObject(parent), keying_(keying) {}

MessageKeyer::~MessageKeyer() {
    stop();
}

void MessageKeyer::start(const playback::KeyerSettings& keyer) {
    keyer_ = keyer;
    running_ = true;
    busyUntil_ = {};
    keying_.startListening(keyer_);
}

void MessageKeyer::stop() {
    if (running_) {
        running_ = false;
        keying_.stopListening();
    }
}

// A fresh stretch: the keyer's waiting edges are dropped and its tone ends; the decoder reads
// what the learner keyed before at once, so that it never runs into the program's keying.
void MessageKeyer::restart() {
    keying_.stopListening();
    keying_.startListening(keyer_);
}

void MessageKeyer::setKeyerWpm(double wpm, pileup::Time now) {
    keyer_.wpm = wpm;
    if (running_ && !keying(now)) {
        restart();
    }
}

bool MessageKeyer::abort(pileup::Time now) {
    if (!keying(now)) {
        return false;
    }
    restart();
    busyUntil_ = now;
    return true;
}

std::vector<pileup::OnAirCharacter> MessageKeyer::key(std::string_view text, double wpm,
                                                      bool queued, pileup::Time now) {
    if (!running_) {
        return {};
    }
    pileup::Time start = now;
    if (queued && keying(now)) {
        start = busyUntil_ + kWordGapUnits * sending::unitAt(lastWpm_);
    } else {
        restart();
    }
    const pileup::KeyedMessage message = pileup::keyedMessage(text, {wpm, wpm}, start);
    if (message.edges.empty()) {
        return {};
    }
    for (const sending::KeyEdge& edge : message.edges) {
        keying_.keyInput(sending::KeyInput::StraightKey, edge.down, edge.time);
    }
    busyUntil_ = message.edges.back().time;
    lastWpm_ = wpm;
    return message.characters;
}

} // namespace tonewick::onair
