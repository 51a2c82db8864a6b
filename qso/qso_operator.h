#pragma once

#include "qso/phrase_book.h"
#include "qso/qso_data.h"

#include <random>
#include <string>

namespace tonewick::qso {

/// @brief A station a QSO is made with, as drawn: its call, its country, and what it tells
/// (its name, town, state, rig, weather...; the RST it gives, a contest number, a park).
struct QsoOperator {
    std::string call;
    std::string countryId;   ///< as the prefixes file has it; empty when the call is not known
    Fill facts;              ///< by placeholder: "name", "qth", "rig", "rst", "nr", "ref"
    bool cutReport = false;  ///< sends 5NN for 599
    bool cutFigures = false; ///< sends T for 0 and N for 9 in a number

    /// @brief What it sends for @p item: the RST and a number cut as it cuts them.
    std::string sent(Item item) const;
};

/// @brief What an operator is drawn for.
struct OperatorDraw {
    const QsoKind* kind = nullptr;
    int level = 1;
    bool activates = false; ///< a park or summit of its own (an activator calling CQ)
};

/// @brief An operator with a generated call (its prefix known to the prefixes file when
/// the file knows any drawn), a name of its country, a town of its country and, for the
/// United States and Canada, of its call area, a state (the town's last word there, else the
/// town), and one of each thing the station file tells of.
QsoOperator drawOperator(const QsoData& data, const OperatorDraw& draw, std::mt19937_64& engine);

} // namespace tonewick::qso
