#pragma once

#include "pileup/contest.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tonewick::pileup {

/// @brief An exchange's values, one for each field of its contest, in the contest's order.
using ExchangeValues = std::vector<std::string>;

/// @brief The learner's station: the call and what the learner sends for each field kind the
/// contests ask for (name, member number or state, zone, power, class, section). RST and the
/// serial number are the program's own.
struct MyStation {
    std::string call;
    std::map<FieldKind, std::string> values;
};

/// @brief The field kinds of @p contest the learner has not filled in.
std::vector<FieldKind> missingValues(const Contest& contest, const MyStation& me);

/// @brief The learner's exchange for the QSO numbered @p serial, as values.
ExchangeValues myExchange(const Contest& contest, const MyStation& me, int serial);

/// @brief How a station sends numbers and RST. Contesters cut numbers: T for 0, N for 9, A
/// for 1 (a few); some send leading zeros ("001"), and RST as 5NN.
struct SendingHabits {
    bool cutZeroAndNine = false; ///< T for 0, N for 9
    bool cutOne = false;         ///< A for 1
    bool leadingZeros = false;   ///< serials of three digits, zones of two
    bool rstInFull = false;      ///< 599 rather than 5NN
};

/// @brief @p values as they are sent, joined by blanks.
std::string sentExchange(const Contest& contest, const ExchangeValues& values,
                         const SendingHabits& habits);

/// @brief One field as it is sent.
std::string sentField(FieldKind kind, const std::string& value, const SendingHabits& habits);

/// @brief What a copy of one field says, in one form for all the ways it may be sent or typed:
/// capitals, cut numbers read as digits (N 9, T 0, A 1, O 0) in the fields that hold numbers,
/// no leading zeros, 5NN as 599, power "KW" or "1K" as 1000. A field that can't hold what was
/// typed reads as it was typed, in capitals, so that it compares unequal to the truth.
std::string readField(FieldKind kind, std::string_view typed);

/// @brief Whether @p typed is something @p kind can hold (a number for a serial, ...): a
/// Cabrillo log's exchange is only taken when every field passes.
bool fieldAccepts(FieldKind kind, std::string_view typed);

} // namespace tonewick::pileup
