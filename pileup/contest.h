#pragma once

#include "callsigns/table_text.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tonewick::pileup {

/// @brief What one field of an exchange holds, and so how a caller draws it and how a copy of
/// it is read.
enum class FieldKind {
    Rst,              ///< 599, sent as 5NN
    Serial,           ///< the QSO's number in the sender's log
    CqZone,           ///< the sender's CQ zone, from its call
    StateOrPower,     ///< a W/VE station's state or province, anyone else's power
    Name,             ///< the operator's first name
    MemberOrLocation, ///< a member's number; a non-member sends its Location
    Location,         ///< state or province in the US and Canada, elsewhere the country's prefix
    FieldDayClass,    ///< transmitters and the kind of station: "3A"
    Section,          ///< the ARRL or RAC section
};

/// @brief The name a field kind has in the contests file ("rst", "cq-zone", ...).
std::string_view fieldKindName(FieldKind kind);

struct ExchangeField {
    FieldKind kind = FieldKind::Rst;
    bool checked = true; ///< whether the log check compares it (log checkers leave RST alone)
};

/// @brief Who may call: anyone; only the other side of W/VE (a W/VE station works the rest of
/// the world and the rest of the world works W/VE); only stations with a section (the US, its
/// states beyond the mainland and Canada).
enum class CallerPool { Anyone, OtherSide, WithSection };

/// @brief A QSO's points: the same for every QSO, or by where the two stations are.
struct PointsRule {
    bool byDistance = false;
    int fixed = 1;
    int sameCountry = 0;
    int sameContinent = 0;
    int bothNorthAmerica = 0; ///< two countries of North America
    int otherContinent = 0;
};

/// @brief What counts once as a multiplier.
enum class Multiplier {
    WpxPrefix, ///< each prefix
    CqZone,    ///< each zone
    Country,   ///< each country
    OtherSide, ///< W/VE stations count countries, the rest states and provinces
    Call,      ///< each station
    Location,  ///< each state, province or country
};

struct NumberRange {
    int low = 1;
    int high = 1;
};

/// @brief Where in the contest the run takes place: it decides how far the callers' serial
/// numbers have got.
enum class ContestStage { Start, Middle, End };

/// @brief One contest: its exchange and how each caller's is drawn, its messages, points and
/// multipliers. All of it comes from the contests file.
struct Contest {
    std::string id;       ///< "cqww"
    std::string title;    ///< "CQ WW"
    std::string cabrillo; ///< the CONTEST: name of its Cabrillo logs
    std::vector<ExchangeField> exchange;
    std::string cq; ///< "CQ {my} TEST": {my} stands for the learner's call
    std::string tu;
    CallerPool callers = CallerPool::Anyone;
    PointsRule points;
    std::vector<Multiplier> multipliers;
    std::array<NumberRange, 3> serials{}; ///< by ContestStage
    double memberShare = 0.0;             ///< of callers who send a member number
    NumberRange memberNumbers;
    std::vector<std::string> powers;       ///< drawn from with repeats as weights
    std::vector<std::string> transmitters; ///< Field Day class: the number of transmitters
    std::vector<std::string> categories;   ///< and the letter
    int speedCapWpm = 0;                   ///< the highest speed callers send at; 0: none
    int farnsworthWpm = 0;        ///< callers' characters at least this fast, spaced to their speed
    bool oneCaller = false;       ///< one caller at a time, not a pile-up
    double pitchSpreadHz = 300.0; ///< how far callers sit off the learner's pitch

    bool hasField(FieldKind kind) const;
};

/// @brief The contests of the contests file, and the rows it could not use.
struct ContestTable {
    std::vector<Contest> contests;
    std::vector<callsigns::RowProblem> problems; ///< the rows left out

    /// @brief The contest @p id; nothing for an unknown one.
    const Contest* find(std::string_view id) const;
};

/// @brief The contests of @p text: blocks that begin "[id]", each line "key = value".
ContestTable parseContests(std::string_view text);

} // namespace tonewick::pileup
