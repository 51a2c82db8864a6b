#pragma once

#include "qso/qso_partner.h"

#include <chrono>
#include <memory>
#include <vector>

namespace tonewick::qso {

/// @brief A QSO to copy: two stations generated, working each other.
struct CopySetup {
    std::string kind = "ragchew";
    int level = 1;
    double wpm = 20.0; ///< the stations send near it
    int hour = 12;
    Time start{};
    std::uint64_t seed = 1;
    std::chrono::minutes longest{20}; ///< a QSO that has not ended by then is cut there
};

/// @brief Station numbers of the transmissions of a QSO to copy.
inline constexpr int kCallingStation = 1;   ///< the one that calls CQ
inline constexpr int kAnsweringStation = 2; ///< the one that answers it
inline constexpr int kCallingAlong = 3;     ///< a station calling along (the hard level)

/// @brief A QSO between two stations, as played to be copied: every transmission in the order
/// they begin, at two pitches, and who the stations are (the truth of the copy).
struct CopyQso {
    std::vector<Transmission> overs;
    QsoOperator calling;
    QsoOperator answering;
    bool complete = false; ///< both stations came to their last over
};

/// @brief Two partners working each other, each hearing the other's overs as the program
/// keys them: the one calls CQ, the other answers, and the QSO runs as the kind's table says.
/// The same seed gives the same QSO.
CopyQso generateQso(std::shared_ptr<const QsoData> data, const CopySetup& setup);

} // namespace tonewick::qso
