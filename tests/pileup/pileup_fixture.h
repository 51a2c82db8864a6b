#pragma once

#include "pileup/over_reading.h"
#include "pileup/pile_up.h"
#include "pileup/pileup_data.h"

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tonewick::pileup::testing {

using namespace std::chrono_literals;

/// @brief The program's own data files, read once from the source tree.
inline std::shared_ptr<const PileUpData> shippedData() {
    static const auto data =
        std::make_shared<const PileUpData>(loadPileUpData({TONEWICK_DATA_FOLDER}));
    return data;
}

inline const Contest& shippedContest(const std::string& id) {
    return *shippedData()->contests.find(id);
}

/// @brief Callers given in a fixed order: the test decides who calls.
class FixedCallers final : public CallerSource {
public:
    explicit FixedCallers(std::vector<CallerIdentity> callers)
        : callers_(callers.begin(), callers.end()) {}
    std::optional<CallerIdentity> next() override {
        if (callers_.empty()) {
            return std::nullopt;
        }
        CallerIdentity caller = callers_.front();
        callers_.pop_front();
        return caller;
    }

private:
    std::deque<CallerIdentity> callers_;
};

/// @brief Milliseconds on the run's clock.
inline Time ms(long long count) {
    return std::chrono::milliseconds(count);
}

/// @brief The learner keys @p text from @p start at @p wpm through the program's keyer, which
/// reports the end of the message: returns that end.
inline Time key(PileUp& pileUp, const std::string& text, Time start, double wpm = 25.0) {
    const auto characters = keyedCharacters(text, {wpm, wpm}, start);
    for (const OnAirCharacter& character : characters) {
        pileUp.hear(character);
    }
    const Time end = characters.empty() ? start : characters.back().end;
    pileUp.endOver(end);
    return end;
}

/// @brief Everything the pile-up sends up to @p until, advanced in steps of @p step.
inline std::vector<Transmission> listen(PileUp& pileUp, Time from, Time until, Time step = 10ms) {
    std::vector<Transmission> heard;
    for (Time now = from; now <= until; now += step) {
        for (Transmission& t : pileUp.advance(now)) {
            heard.push_back(std::move(t));
        }
    }
    return heard;
}

} // namespace tonewick::pileup::testing
