#pragma once

#include "pileup/on_air.h"
#include "qso/qso_data.h"
#include "qso/qso_partner.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace tonewick::qso::testing {

using namespace std::chrono_literals;

/// @brief The program's own data files, read once from the source tree.
inline std::shared_ptr<const QsoData> shippedData() {
    static const auto data = std::make_shared<const QsoData>(loadQsoData({TONEWICK_DATA_FOLDER}));
    return data;
}

inline Time ms(long long count) {
    return std::chrono::milliseconds(count);
}

/// @brief How the learner's over reaches the partner.
enum class Sent {
    ByKeyer, ///< the program keys it and says where it ends
    Closed,  ///< keyed by hand and decoded: the closing word, then the word space after it
    Paused,  ///< keyed by hand, and the key then stays up
};

/// @brief The learner sends @p text from @p start at @p wpm: each character as the program's
/// tick rule times it. Returns the end of its last element.
inline Time send(QsoPartner& partner, const std::string& text, Time start, Sent how,
                 double wpm = 20.0) {
    const std::string keyed = how == Sent::Closed ? text + " " : text;
    Time end = start;
    for (const pileup::OnAirCharacter& character :
         pileup::keyedCharacters(keyed, {wpm, wpm}, start)) {
        partner.hear(character);
        if (character.character != ' ') {
            end = character.end;
        }
    }
    if (how == Sent::ByKeyer) {
        partner.endOver(end);
    }
    return end;
}

/// @brief Whether @p text holds @p words as whole words.
inline bool holds(const std::string& text, const std::string& words) {
    return (" " + text + " ").find(" " + words + " ") != std::string::npos;
}

/// @brief Everything the partner sends from @p from to @p until, advanced in steps of @p step.
inline std::vector<Transmission> listen(QsoPartner& partner, Time from, Time until,
                                        Time step = 10ms) {
    std::vector<Transmission> heard;
    for (Time now = from; now <= until; now += step) {
        for (Transmission& t : partner.advance(now)) {
            heard.push_back(std::move(t));
        }
    }
    return heard;
}

} // namespace tonewick::qso::testing
