#pragma once

#include <string>
#include <string_view>

namespace tonewick::callsigns {

/// @brief A call read as operators read it: the station's own call, and the call as it reads
/// where the station is now. "DL/K1ABC/P" is K1ABC operating from Germany: home K1ABC,
/// located "DL"; "K1ABC/4" is located "K4ABC" (a new call area), "K1ABC/KH6" located "KH6";
/// endings such as /P, /M, /MM, /AM, /QRP and /A say nothing of where, and are dropped.
struct CallParts {
    std::string home;
    std::string located;
};

/// @brief The parts of @p call (in capitals); both empty when it has no part but strokes.
CallParts splitCall(std::string_view call);

/// @brief The prefix the WPX rules count: the letters and digits before the call's last run
/// of letters ("WB2" of WB2KLK, "9A1" of 9A1A); for a call signed from elsewhere the
/// prefix it signs ("K4" of K1ABC/4, "KH6" of K1ABC/KH6), and a prefix without a digit gets
/// a 0 ("DL0" of DL/K1ABC). Empty for an empty call.
std::string wpxPrefix(std::string_view call);

/// @brief The first digit of @p located, the call area; -1 when there is none.
int callArea(std::string_view located);

} // namespace tonewick::callsigns
