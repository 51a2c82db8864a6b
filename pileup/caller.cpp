#include "pileup/caller.h"

#include "callsigns/seeded_draw.h"

#include <algorithm>
#include <array>

namespace tonewick::pileup {

namespace {

using callsigns::chanceDraw;
using callsigns::uniformIndex;

constexpr double kLidShare = 1.0 / 6.0;
constexpr std::array kLidHabits = {LidHabit::OddRst, LidHabit::WrongExchangeFirst,
                                   LidHabit::CallsOutOfTurn, LidHabit::MissesCallOnce};
constexpr std::array<const char*, 4> kOddRsts = {"579", "589", "569", "559"};
constexpr std::array<const char*, 3> kAcknowledgements = {"", "R", "TU"};

bool isNumber(const std::string& value) {
    return !value.empty() &&
           std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
}

// The exchange with one digit of its last number wrong, as a LID sends it first.
ExchangeValues withMistake(ExchangeValues values) {
    for (auto value = values.rbegin(); value != values.rend(); ++value) {
        if (isNumber(*value) && value != values.rend() - 1) {
            char& digit = value->back();
            digit = static_cast<char>('0' + (digit - '0' + 1) % 10);
            return values;
        }
    }
    return values;
}

} // namespace

CallerHabits drawHabits(bool lids, std::mt19937_64& engine) {
    CallerHabits habits;
    habits.callsTwice = chanceDraw(engine, 0.3);
    habits.correctsWithDe = chanceDraw(engine, 0.5);
    habits.acknowledgement = kAcknowledgements[uniformIndex(engine, kAcknowledgements.size())];
    habits.sending.cutZeroAndNine = chanceDraw(engine, 0.4);
    habits.sending.cutOne = chanceDraw(engine, 0.1);
    habits.sending.leadingZeros = chanceDraw(engine, 0.4);
    habits.sending.rstInFull = chanceDraw(engine, 0.1);
    habits.patience = callsigns::uniformInt(engine, 3, 6);
    const bool lid = chanceDraw(engine, kLidShare);
    const LidHabit habit = kLidHabits[uniformIndex(engine, kLidHabits.size())];
    habits.lid = lids && lid ? habit : LidHabit::None;
    return habits;
}

Caller::Caller(Station station, CallerIdentity identity, CallerHabits habits,
               const Contest& contest)
    : station_(std::move(station)), identity_(std::move(identity)), habits_(std::move(habits)),
      contest_(contest), patience_(habits_.patience) {
    if (habits_.lid == LidHabit::OddRst) {
        for (std::size_t i = 0; i < contest_.exchange.size(); ++i) {
            if (contest_.exchange[i].kind == FieldKind::Rst && i < identity_.exchange.size()) {
                identity_.exchange[i] = kOddRsts[static_cast<std::size_t>(station_.id()) % 4];
            }
        }
    }
}

std::string Caller::callText() const {
    return habits_.callsTwice ? station_.call() + " " + station_.call() : station_.call();
}

std::string Caller::correctionText() const {
    return habits_.correctsWithDe ? "DE " + station_.call()
                                  : station_.call() + " " + station_.call();
}

std::string Caller::exchangeText() {
    sentExchange_ = true;
    const bool mistake = habits_.lid == LidHabit::WrongExchangeFirst && !putRight_;
    const ExchangeValues values = mistake ? withMistake(identity_.exchange) : identity_.exchange;
    const std::string exchange = sentExchange(contest_, values, habits_.sending);
    if (exchange.empty()) {
        // Nothing to exchange: the call heard right is acknowledged.
        return habits_.acknowledgement.empty() ? "R" : habits_.acknowledgement;
    }
    return habits_.acknowledgement.empty() ? exchange : habits_.acknowledgement + " " + exchange;
}

std::string Caller::numberText() {
    if (identity_.exchange.empty() || !sentExchange_) {
        return repeatText();
    }
    putRight_ = true;
    const std::string number =
        sentField(contest_.exchange.back().kind, identity_.exchange.back(), habits_.sending);
    return number + " " + number;
}

std::string Caller::repeatText() {
    if (sentExchange_) {
        // Asked again, a LID puts its exchange right.
        putRight_ = true;
        return exchangeText();
    }
    return station_.lastSent().empty() ? callText() : station_.lastSent();
}

void Caller::dropQso() {
    state_ = State::Calling;
    heardOwnCall_ = false;
    sentExchange_ = false;
}

void Caller::wentOnAir() {
    if (state_ == State::Calling) {
        --patience_;
    }
}

std::string Caller::answer(const Hearing& hearing) {
    if (state_ == State::Logged || state_ == State::Gone) {
        return {};
    }
    if (hearing.closeness == 0) {
        return hearsOwnCall(hearing);
    }
    if (hearing.closeness) {
        return hearsNearCall(hearing);
    }
    if (!hearing.over.call.empty() && !hearing.over.thanks && !hearing.over.before) {
        return hearsOtherCall();
    }
    if (!hearing.over.call.empty()) {
        // Thanks (or "QSO B4") to another caller: that QSO is over, the rest may call.
        if (state_ == State::Worked) {
            dropQso();
        }
        if (hearing.otherWorked) {
            return habits_.lid == LidHabit::CallsOutOfTurn ? callText() : std::string();
        }
        return callAgain(hearing.over);
    }
    return hearsNoCall(hearing);
}

std::string Caller::hearsOwnCall(const Hearing& hearing) {
    const OverReading& over = hearing.over;
    if (habits_.lid == LidHabit::MissesCallOnce && !missedOnce_) {
        missedOnce_ = true;
        return callText();
    }
    heardOwnCall_ = true;
    state_ = State::Worked;
    if (over.before) {
        state_ = State::Gone;
        return {};
    }
    if (over.thanks && sentExchange_) {
        state_ = State::Logged;
        loggedAt_ = hearing.at;
        return {};
    }
    if (sentExchange_ && over.number) {
        return numberText();
    }
    if (sentExchange_ && (over.again || over.slower)) {
        if (over.slower) {
            station_.slowDown();
        }
        return repeatText();
    }
    return exchangeText();
}

std::string Caller::hearsNearCall(const Hearing& hearing) {
    const OverReading& over = hearing.over;
    if (state_ == State::Worked && heardOwnCall_ && sentExchange_ && over.thanks) {
        // It heard its call right before and sent its exchange: a TU after a call a little
        // off ends the QSO for it all the same (the learner's log may hold the call wrong).
        state_ = State::Logged;
        loggedAt_ = hearing.at;
        return {};
    }
    const bool exchangeSent = over.wordsAfterCall >= hearing.exchangeFields;
    const bool wildcard = over.call.find('?') != std::string::npos;
    if (exchangeSent && !wildcard) {
        // A wrong call with the exchange: the nearest caller puts it right, the rest wait.
        if (!hearing.closest) {
            if (state_ == State::Worked) {
                dropQso();
            }
            return {};
        }
        state_ = State::Worked;
        heardOwnCall_ = false;
        return correctionText();
    }
    // Asked who is there: every caller the copy could mean answers.
    return callText();
}

std::string Caller::hearsOtherCall() {
    if (state_ == State::Worked) {
        dropQso();
    }
    return habits_.lid == LidHabit::CallsOutOfTurn ? callText() : std::string();
}

std::string Caller::answerAsWorked(const Hearing& hearing) {
    const OverReading& over = hearing.over;
    if (over.before) {
        state_ = State::Gone;
        return {};
    }
    if (over.slower) {
        station_.slowDown();
        return repeatText();
    }
    if (over.number) {
        return numberText();
    }
    if (over.again) {
        return repeatText();
    }
    // The exchange sent alone: answered once the caller has heard its own call.
    if (over.otherWords > 0 && heardOwnCall_ && !sentExchange_) {
        return exchangeText();
    }
    return {};
}

std::string Caller::hearsNoCall(const Hearing& hearing) {
    const OverReading& over = hearing.over;
    if (state_ == State::Worked) {
        if (over.thanks && heardOwnCall_) {
            state_ = State::Logged;
            loggedAt_ = hearing.at;
            return {};
        }
        const bool qsoOver = over.thanks || over.cq || over.qrz || over.myCall;
        if (!qsoOver) {
            return answerAsWorked(hearing);
        }
        dropQso();
    }
    if (hearing.otherWorked) {
        return habits_.lid == LidHabit::CallsOutOfTurn ? callText() : std::string();
    }
    return callAgain(over);
}

std::string Caller::callAgain(const OverReading& over) {
    const bool invitation = over.cq || over.qrz || over.thanks || over.myCall || over.again ||
                            over.slower || over.before;
    if (!invitation) {
        return {};
    }
    if (patience_ <= 0) {
        state_ = State::Gone;
        return {};
    }
    if (over.slower) {
        station_.slowDown();
    }
    return callText();
}

std::string Caller::afterSilence() {
    if (state_ == State::Logged || state_ == State::Gone) {
        return {};
    }
    if (patience_ <= 0) {
        state_ = State::Gone;
        return {};
    }
    if (state_ == State::Calling) {
        return callText();
    }
    --patience_;
    return sentExchange_ ? exchangeText() : repeatText();
}

} // namespace tonewick::pileup
