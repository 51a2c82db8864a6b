#include "pileup/pile_up.h"

#include "callsigns/seeded_draw.h"
#include "pileup/earliest.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace tonewick::pileup {

namespace {

constexpr int kDitsOfSilence = 14;
// A CQ that follows this many which brought nobody brings at least one caller.
constexpr int kCqsWithoutCallers = 3;

Time silenceAt(const PileUpSetup& setup) {
    if (setup.overSilence > Time{}) {
        return setup.overSilence;
    }
    return kDitsOfSilence * sending::unitAt(setup.learnerWpm);
}

VoiceSpread spreadOf(const PileUpSetup& setup) {
    VoiceSpread spread;
    spread.learnerWpm = setup.learnerWpm;
    spread.pitchSpreadHz = setup.contest.pitchSpreadHz;
    spread.qsb = setup.qsb;
    spread.flutter = setup.flutter;
    spread.speedCapWpm = setup.contest.speedCapWpm;
    spread.farnsworthWpm = setup.contest.farnsworthWpm;
    return spread;
}

bool active(const Caller& caller) {
    return caller.state() == Caller::State::Calling || caller.state() == Caller::State::Worked;
}

// One answer to an over, before its start is known.
struct Answer {
    Caller* caller;
    std::string text;
    int rank; ///< closeness of the over's call; callers nearer it answer first
};

} // namespace

PileUp::PileUp(PileUpSetup setup, std::unique_ptr<CallerSource> source)
    : setup_(std::move(setup)), source_(std::move(source)), engine_(setup_.seed),
      assembler_(silenceAt(setup_)) {}

void PileUp::hear(const OnAirCharacter& character) {
    runUntil(character.start);
    if (!assembler_.sending() && character.character != ' ') {
        // The learner starts an over: what the callers had not begun yet waits for it.
        air_.dropFrom(character.start);
    }
    assembler_.hear(character);
}

void PileUp::endOver(Time at) {
    assembler_.end(at);
}

void PileUp::keyDown(Time at) {
    runUntil(at);
    assembler_.keyDown(at);
    air_.dropFrom(at);
    lastKeyDown_ = std::max(lastKeyDown_, at);
}

std::optional<Time> PileUp::silenceDue() const {
    if (assembler_.pending() || !air_.empty() || activeCallers() == 0) {
        return std::nullopt;
    }
    const Time due = std::max({air_.quietFrom(), lastOverEnd_, lastKeyDown_}) + setup_.repeatAfter;
    if (silenceSpent_ && *silenceSpent_ >= due) {
        return std::nullopt;
    }
    return due;
}

std::optional<std::pair<Time, PileUp::Event>> PileUp::nextDue() const {
    Earliest<Event> next;
    next.consider(assembler_.endsAt(), Event::OverEnd);
    next.consider(air_.nextStart(), Event::Release);
    next.consider(silenceDue(), Event::Silence);
    return next.next();
}

std::optional<Time> PileUp::nextEvent() const {
    const auto next = nextDue();
    return next ? std::optional(next->first) : std::nullopt;
}

std::vector<Transmission> PileUp::advance(Time now) {
    runUntil(now);
    return std::exchange(released_, {});
}

void PileUp::runUntil(Time now) {
    for (auto next = nextDue(); next && next->first <= now; next = nextDue()) {
        switch (next->second) {
        case Event::OverEnd:
            if (const auto over = assembler_.take(next->first)) {
                handleOver(*over);
            }
            break;
        case Event::Release:
            if (auto transmission = air_.release(next->first)) {
                callers_[static_cast<std::size_t>(transmission->station - 1)]->wentOnAir();
                released_.push_back(std::move(*transmission));
            }
            break;
        case Event::Silence:
            handleSilence(next->first);
            break;
        }
    }
}

Caller* PileUp::worked() {
    for (auto& caller : callers_) {
        if (caller->state() == Caller::State::Worked) {
            return caller.get();
        }
    }
    return nullptr;
}

void PileUp::handleOver(const Over& over) {
    lastOverEnd_ = over.end;
    silenceSpent_.reset();
    const OverReading reading = readOver(over.text, setup_.me.call);
    answerOver(over, reading);
}

void PileUp::answerOver(const Over& over, const OverReading& reading) {
    // How near the over's call comes to each caller, and the nearest.
    std::vector<std::optional<int>> closeness;
    int nearest = INT_MAX;
    for (const auto& caller : callers_) {
        closeness.push_back(active(*caller) ? callCloseness(reading.call, caller->station().call())
                                            : std::nullopt);
        nearest = std::min(nearest, closeness.back().value_or(INT_MAX));
    }
    std::vector<Answer> answers;
    const auto hearOne = [&](std::size_t index) {
        Caller& caller = *callers_[index];
        const Caller* other = worked();
        const Hearing hearing{reading,
                              closeness[index],
                              closeness[index] == nearest,
                              other != nullptr && other != &caller,
                              static_cast<int>(setup_.contest.exchange.size()),
                              over.end};
        if (std::string text = caller.answer(hearing); !text.empty()) {
            answers.push_back({&caller, std::move(text), closeness[index].value_or(INT_MAX)});
        }
    };
    // The station worked hears it first: whether it is done decides whether the rest call.
    const Caller* partner = worked();
    for (std::size_t i = 0; i < callers_.size(); ++i) {
        if (callers_[i].get() == partner) {
            hearOne(i);
        }
    }
    for (std::size_t i = 0; i < callers_.size(); ++i) {
        if (callers_[i].get() != partner) {
            hearOne(i);
        }
    }
    const std::size_t known = callers_.size();
    bringCallers(reading);
    for (std::size_t i = known; i < callers_.size(); ++i) {
        closeness.push_back(std::nullopt);
        hearOne(i);
    }
    // Nearer callers first: the delays, in order, go to the answers by rank.
    std::ranges::stable_sort(answers, {}, &Answer::rank);
    std::vector<Time> delays;
    for (const Answer& answer : answers) {
        delays.push_back(answer.caller->station().voice().replyDelay);
    }
    if (answers.size() > 1 && answers.front().rank != answers.back().rank) {
        std::ranges::sort(delays);
    }
    for (std::size_t i = 0; i < answers.size(); ++i) {
        schedule(*answers[i].caller, std::move(answers[i].text), over.end + delays[i]);
    }
}

void PileUp::bringCallers(const OverReading& reading) {
    if (!reading.cq && !reading.thanks) {
        return;
    }
    int arriving = callsigns::poissonDraw(engine_, setup_.activity / 2.0);
    if (setup_.contest.oneCaller) {
        arriving = activeCallers() == 0 ? 1 : 0;
    } else if (reading.cq) {
        if (arriving == 0 && emptyCqs_ >= kCqsWithoutCallers) {
            arriving = 1;
        }
        emptyCqs_ = arriving == 0 ? emptyCqs_ + 1 : 0;
    }
    arriving = std::min(arriving, setup_.maxCallers - activeCallers());
    for (int i = 0; i < arriving; ++i) {
        auto identity = source_->next();
        if (!identity) {
            return;
        }
        const int id = static_cast<int>(callers_.size()) + 1;
        StationVoice voice = drawVoice(spreadOf(setup_), engine_);
        CallerHabits habits = drawHabits(setup_.lids, engine_);
        Station station(id, identity->call, voice);
        callers_.push_back(std::make_unique<Caller>(std::move(station), std::move(*identity),
                                                    std::move(habits), setup_.contest));
    }
}

void PileUp::handleSilence(Time at) {
    silenceSpent_ = at;
    Caller* partner = worked();
    for (auto& caller : callers_) {
        if (partner != nullptr && caller.get() != partner) {
            continue;
        }
        if (std::string text = caller->afterSilence(); !text.empty()) {
            schedule(*caller, std::move(text), at + caller->station().voice().replyDelay);
        }
    }
}

void PileUp::schedule(Caller& caller, std::string text, Time start) {
    // The learner has begun another over meanwhile: the caller listens instead.
    if (const auto since = assembler_.sendingSince(); since && *since <= start) {
        return;
    }
    air_.add(caller.station().send(std::move(text), start));
}

std::vector<CallerRecord> PileUp::records() const {
    std::vector<CallerRecord> records;
    for (const auto& caller : callers_) {
        records.push_back({caller->station().id(), caller->station().call(),
                           caller->identity().exchange, caller->loggedAt(), active(*caller)});
    }
    return records;
}

int PileUp::activeCallers() const {
    return static_cast<int>(
        std::ranges::count_if(callers_, [](const auto& caller) { return active(*caller); }));
}

} // namespace tonewick::pileup
