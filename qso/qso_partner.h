#pragma once

#include "pileup/air_schedule.h"
#include "pileup/on_air.h"
#include "pileup/station.h"
#include "qso/over_items.h"
#include "qso/qso_data.h"
#include "qso/qso_operator.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace tonewick::qso {

using pileup::Time;
using pileup::Transmission;

/// @brief What a QSO with a partner is made of.
struct QsoSetup {
    std::string kind = "ragchew"; ///< a kind of the kinds file
    bool partnerCallsCq = true;   ///< else it waits for the learner's CQ
    int level = 1;                ///< 1 to 3: speed spread, abbreviations, fading, a second station
    bool secondStation = true;    ///< at the hard level, a station that calls along
    double learnerWpm = 20.0;     ///< the partner sends near it
    int hour = 12;                ///< the local hour: GM, GA or GE
    Time start{};                 ///< when the partner's CQ goes out
    /// @brief How long after a closing word (K, KN...) an over counts as ended; zero: ten
    /// dits at the learner's speed.
    Time closingPause{};
    std::chrono::milliseconds cqAgainAfter{8000}; ///< an unanswered CQ is sent again
    int cqs = 3;                                  ///< CQs before it gives up
    std::chrono::milliseconds endAfter{5000};     ///< after its last over, the QSO ends in silence
    std::uint64_t seed = 1;
};

/// @brief One of the learner's overs as the partner took it: the text decoded (or keyed by
/// the program), when, and what the partner read in it.
struct HeardOver {
    pileup::Over over;
    QsoOverReading reading;
};

/// @brief A QSO partner: a station drawn with a call, a name and a town of its country, a rig
/// and the weather, that calls CQ or answers the learner's, and answers each of the learner's
/// overs from what it decoded of it, over by over as its kind's table says: it asks for what
/// it could not copy, gives again what it is asked for, sends slower or faster when asked.
/// At the hard level a second station calls too. Like the pile-up it has no clock and no
/// thread: fed what the learner sent and asked at moments of the caller's choosing, it gives
/// the same transmissions at the same moments for the same seed, setup and sending.
class QsoPartner {
public:
    enum class Stage {
        Calling,   ///< it called CQ and waits for a call
        Listening, ///< it waits for the learner's CQ
        Working,   ///< the overs of the QSO
        Closing,   ///< its last over is sent: the learner's last, or silence, ends it
        Over
    };

    /// @brief Throws std::invalid_argument when @p data has no kind @p setup.kind.
    QsoPartner(std::shared_ptr<const QsoData> data, QsoSetup setup);
    QsoPartner(const QsoPartner&) = delete;
    QsoPartner& operator=(const QsoPartner&) = delete;

    /// @brief A character the learner sent, as decoded or keyed, in order.
    void hear(const pileup::OnAirCharacter& character);
    /// @brief The program's keyer finished the learner's over at @p at.
    void endOver(Time at);
    /// @brief The learner's key went down at @p at, before a character is decoded: a reply
    /// not yet begun waits for what follows, and an over on the air stops (break-in).
    void keyDown(Time at);
    /// @brief Everything due by @p now; returns the transmissions that begin by then, each once.
    std::vector<Transmission> advance(Time now);
    /// @brief When advance() next has something to do; nothing while nothing waits.
    std::optional<Time> nextEvent() const;

    Stage stage() const { return stage_; }
    bool done() const { return stage_ == Stage::Over; }
    /// @brief Whether the QSO came to its end: the partner sent its last over.
    bool complete() const { return lastSent_; }
    const QsoKind& kind() const { return kind_; }
    /// @brief The station worked, and its voice; the second station (the hard level) after it.
    const QsoOperator& partner() const { return operators_[partner_]; }
    const pileup::Station& partnerStation() const { return stations_[partner_]; }
    /// @brief The learner's call as the partner copied it; empty while it has none.
    const std::string& learnerCall() const { return learnerCall_; }
    /// @brief What the partner copied of the learner's items.
    const std::map<Item, ItemCopy>& copied() const { return copied_; }
    const std::vector<HeardOver>& heard() const { return heard_; }
    /// @brief Every transmission gone on the air, of both stations, in order.
    const std::vector<Transmission>& sent() const { return sent_; }

private:
    enum class Event { OverEnd, Reply, Release, CqAgain, Ending };
    std::optional<std::pair<Time, Event>> nextDue() const;
    void runUntil(Time now);
    void takeOver(const pileup::Over& over);
    std::optional<Time> replyDue() const;
    std::optional<Time> quietDue(Time after) const;
    void breakIn(Time at);

    void handle(const HeardOver& heard, Time at);
    void answerCall(const QsoOverReading& reading, Time at);
    void answerCq(const QsoOverReading& reading, Time at);
    void work(const QsoOverReading& reading, Time at);
    void closeQso(const QsoOverReading& reading, Time at);
    bool answerRequest(const QsoOverReading& reading, Time at);
    void chooseStation(const QsoOverReading& reading);
    void takeItems(const QsoOverReading& reading);
    std::vector<Item> missingItems() const;

    void sendNext(Time at);
    void sendOver(std::size_t station, const std::string& over, Time at, Fill fill = {});
    void sendGives(const std::vector<Item>& asked, const std::vector<Item>& missing, Time at);
    void sendAgain(std::size_t station, Time at);
    void callAlong(Time at);
    Fill fillFor(std::size_t station) const;
    const std::vector<std::string>& overs() const;

    std::shared_ptr<const QsoData> data_;
    QsoSetup setup_;
    QsoKind kind_;
    std::mt19937_64 engine_;
    pileup::OverAssembler assembler_;
    pileup::AirSchedule air_;
    std::vector<QsoOperator> operators_;
    std::vector<pileup::Station> stations_;
    std::size_t partner_ = 0;
    bool stationChosen_ = false; ///< the learner answered one of the stations that called
    Stage stage_;
    std::size_t step_ = 0;  ///< the partner's over of its kind's list sent last
    bool lastSent_ = false; ///< its kind's last over is on the air
    bool infoDue_ = false;  ///< the learner's items are to come before it goes on
    int cqsSent_ = 0;
    std::string learnerCall_;
    std::map<Item, ItemCopy> copied_;
    std::optional<pileup::Over> pending_; ///< ended, not yet answered
    Time pendingEnd_{};                   ///< when the last part of it ended
    bool continuing_ = false;             ///< the learner sends on before the answer began
    Time lastKeyDown_{};
    Time lastOverEnd_{};
    Time quietFrom_{}; ///< the end of the stations' last over, or where the learner broke in
    std::vector<HeardOver> heard_;
    std::vector<Transmission> sent_;
    std::vector<Transmission> released_;
};

} // namespace tonewick::qso
