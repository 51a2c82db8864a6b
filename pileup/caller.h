#pragma once

#include "pileup/caller_draw.h"
#include "pileup/over_reading.h"
#include "pileup/station.h"

#include <optional>
#include <random>
#include <string>

namespace tonewick::pileup {

/// @brief The mistakes of a LID, a caller who makes them: an RST other than 599, an exchange
/// sent wrong first (put right when asked), calling while the learner works someone else, or
/// not hearing its own call the first time.
enum class LidHabit { None, OddRst, WrongExchangeFirst, CallsOutOfTurn, MissesCallOnce };

/// @brief How one caller operates.
struct CallerHabits {
    bool callsTwice = false;     ///< "K1ABC K1ABC"
    bool correctsWithDe = true;  ///< a wrong call put right as "DE K1ABC", else the call twice
    std::string acknowledgement; ///< "", "R" or "TU" before its exchange
    SendingHabits sending;
    int patience = 4; ///< calls it makes without being answered before it gives up
    LidHabit lid = LidHabit::None;
};

/// @brief A caller's habits; LIDs only when @p lids, one caller in six then.
CallerHabits drawHabits(bool lids, std::mt19937_64& engine);

/// @brief How one over concerned one caller.
struct Hearing {
    const OverReading& over;
    std::optional<int> closeness; ///< of the over's call to this caller's; none: not its call
    bool closest = false;         ///< no caller the call could mean is nearer
    bool otherWorked = false;     ///< the learner works another caller
    int exchangeFields = 0;       ///< the contest's
    Time at{};                    ///< when the over ended
};

/// @brief A caller of the pile-up: a station that calls, answers what it hears of the
/// learner's overs, logs the QSO when it is thanked after hearing its own call, and gives up
/// when its patience runs out.
class Caller {
public:
    enum class State { Calling, Worked, Logged, Gone };

    Caller(Station station, CallerIdentity identity, CallerHabits habits, const Contest& contest);

    /// @brief What it sends in answer to an over; empty when it keeps quiet.
    std::string answer(const Hearing& hearing);
    /// @brief What it sends when the learner has said nothing for a while; empty for nothing.
    std::string afterSilence();
    /// @brief Its transmission has gone on the air: an unanswered call costs patience.
    void wentOnAir();

    State state() const { return state_; }
    Station& station() { return station_; }
    const Station& station() const { return station_; }
    /// @brief The call and exchange as its own log holds them: the truth the log check uses.
    const CallerIdentity& identity() const { return identity_; }
    /// @brief When it logged the QSO; nothing while it has not.
    std::optional<Time> loggedAt() const { return loggedAt_; }

private:
    std::string hearsOwnCall(const Hearing& hearing);
    std::string hearsNearCall(const Hearing& hearing);
    std::string hearsOtherCall();
    std::string hearsNoCall(const Hearing& hearing);
    std::string answerAsWorked(const Hearing& hearing);
    std::string callAgain(const OverReading& over);
    void dropQso();

    std::string callText() const;
    std::string correctionText() const;
    std::string exchangeText();
    std::string numberText();
    std::string repeatText();

    Station station_;
    CallerIdentity identity_;
    CallerHabits habits_;
    const Contest& contest_;
    State state_ = State::Calling;
    bool heardOwnCall_ = false;
    bool sentExchange_ = false;
    bool missedOnce_ = false;
    bool putRight_ = false;
    int patience_ = 0;
    std::optional<Time> loggedAt_;
};

} // namespace tonewick::pileup
