#pragma once

#include "pileup/air_schedule.h"
#include "pileup/caller.h"
#include "pileup/caller_source.h"
#include "pileup/on_air.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tonewick::pileup {

/// @brief What a run of the pile-up is made of.
struct PileUpSetup {
    Contest contest;
    MyStation me;
    double learnerWpm = 25.0;
    int activity = 4;  ///< 1 to 9: each CQ or TU brings Poisson(activity / 2) new callers
    bool lids = false; ///< callers who make mistakes
    bool qsb = false;  ///< band conditions the callers' fading follows
    bool flutter = false;
    /// @brief How long the learner's key must stay silent for the over to end, when no end is
    /// reported; zero: fourteen dits at the learner's speed (two word gaps).
    Time overSilence{};
    /// @brief How long the callers wait for the learner before they call or send again.
    Time repeatAfter = std::chrono::seconds(3);
    int maxCallers = 12; ///< calling at once, at most
    std::uint64_t seed = 1;
};

/// @brief A caller of the run and what its own log says: the truth the log check uses.
struct CallerRecord {
    int station = 0;
    std::string call;
    ExchangeValues exchange;
    std::optional<Time> logged; ///< when it logged the QSO; nothing when it never did
    bool active = false;        ///< calling or being worked now: it may send again
};

/// @brief The callers of a pile-up: who calls, and what each sends when, in answer to what the
/// learner sent on the air. Deterministic: the same seed, setup, source and sending give the
/// same transmissions at the same moments, however often advance() is called. No clock of its
/// own and no thread: the window feeds it what was keyed and the time, and plays what it
/// returns.
class PileUp {
public:
    PileUp(PileUpSetup setup, std::unique_ptr<CallerSource> source);
    PileUp(const PileUp&) = delete;
    PileUp& operator=(const PileUp&) = delete;

    /// @brief A character the learner sent, as keyed or decoded, in order. What was due before
    /// it began happens first (its transmissions wait for the next advance()), so a run does
    /// not depend on how often advance() was called.
    void hear(const OnAirCharacter& character);
    /// @brief The program's keyer finished the learner's message at @p at: the over ends
    /// there rather than after a silence.
    void endOver(Time at);
    /// @brief The learner's key went down at @p at, before its character is decoded: what the
    /// callers had not begun yet waits for the over, and their patience starts again.
    void keyDown(Time at);
    /// @brief Everything due by @p now, in time order: the overs ended, the callers' answers
    /// and repeats decided. Returns the transmissions that begin by @p now, each once, with
    /// its exact start (which may lie a little before @p now).
    std::vector<Transmission> advance(Time now);
    /// @brief When advance() next has something to do; nothing while nothing is waiting.
    std::optional<Time> nextEvent() const;

    /// @brief Every caller of the run so far, in the order they came.
    std::vector<CallerRecord> records() const;
    /// @brief Callers calling or being worked now.
    int activeCallers() const;

private:
    enum class Event { OverEnd, Release, Silence };
    std::optional<std::pair<Time, Event>> nextDue() const;
    void runUntil(Time now);
    std::optional<Time> silenceDue() const;

    void handleOver(const Over& over);
    void answerOver(const Over& over, const OverReading& reading);
    void bringCallers(const OverReading& reading);
    void handleSilence(Time at);
    void schedule(Caller& caller, std::string text, Time start);
    Caller* worked();

    PileUpSetup setup_;
    std::unique_ptr<CallerSource> source_;
    std::mt19937_64 engine_;
    OverAssembler assembler_;
    AirSchedule air_;
    std::vector<std::unique_ptr<Caller>> callers_;
    std::vector<Transmission> released_; ///< begun, not yet handed out
    Time lastOverEnd_{};
    Time lastKeyDown_{};
    std::optional<Time> silenceSpent_;
    int emptyCqs_ = 0;
};

} // namespace tonewick::pileup
