#include "sending/key_event_spacing.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace tonewick::sending;
using std::chrono::milliseconds;

struct Step {
    const char* what;
    milliseconds made;
    milliseconds now;
    std::optional<milliseconds> idleSince; ///< the keyer's last edge while it is idle
    milliseconds placed;
};

Time at(milliseconds ms) {
    return Time(ms);
}

// One keyer's events in order; the word gap is 420 ms (20 WPM).
void run(const std::vector<Step>& steps) {
    KeyEventSpacing spacing(milliseconds(420));
    for (const Step& step : steps) {
        const std::optional<Time> idle =
            step.idleSince ? std::optional(at(*step.idleSince)) : std::nullopt;
        EXPECT_EQ(spacing.place(at(step.made), at(step.now), idle), at(step.placed)) << step.what;
    }
}

TEST(KeyEventSpacing, EventsInTimeKeepTheTimeTheyWereMadeAt) {
    run({{"a key a JACK period late", milliseconds(10'000), milliseconds(10'021), std::nullopt,
          milliseconds(10'000)},
         {"its release on time", milliseconds(10'060), milliseconds(10'061), std::nullopt,
          milliseconds(10'060)}});
}

// A server that stalled hands on the events of seconds at once: the first is taken when
// it comes and the others keep their distance from it, in the future.
TEST(KeyEventSpacing, LateEventsKeepTheirSpacingFromTheFirst) {
    run({{"down, 3 s late", milliseconds(1'000), milliseconds(4'000), milliseconds(0),
          milliseconds(4'000)},
         {"up 60 ms later, handed on with it", milliseconds(1'060), milliseconds(4'000),
          std::nullopt, milliseconds(4'060)},
         {"down 60 ms after that", milliseconds(1'120), milliseconds(4'001), std::nullopt,
          milliseconds(4'120)},
         {"up, now on time, waits behind the others", milliseconds(4'300), milliseconds(4'300),
          std::nullopt, milliseconds(7'300)}});
}

// The delay goes in a pause of the keyer longer than a word gap, of which a word gap stays;
// a shorter pause (a character gap) or a busy keyer keeps all of it.
TEST(KeyEventSpacing, TheDelayIsGivenBackInAPauseLongerThanAWordGap) {
    run({{"late", milliseconds(1'000), milliseconds(4'000), milliseconds(0), milliseconds(4'000)},
         {"its release", milliseconds(1'100), milliseconds(4'000), std::nullopt,
          milliseconds(4'100)},
         {"a character gap later", milliseconds(1'280), milliseconds(4'100), milliseconds(4'100),
          milliseconds(4'280)},
         {"released", milliseconds(1'340), milliseconds(4'280), std::nullopt, milliseconds(4'340)},
         {"two seconds' pause later", milliseconds(3'340), milliseconds(4'360), milliseconds(4'340),
          milliseconds(4'760)},
         {"released while busy", milliseconds(3'400), milliseconds(4'760), std::nullopt,
          milliseconds(4'820)},
         {"a long pause: all of it back", milliseconds(9'000), milliseconds(9'001),
          milliseconds(4'820), milliseconds(9'000)}});
}

} // namespace
