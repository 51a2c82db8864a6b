#pragma once

#include "playback/sound_settings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tonewick::playback {

/// @brief One message of a script's playback and the tick it is sent on. Tick 0 is the
/// moment Play is pressed (the instrument messages); tick n is the end of the n-th interval.
struct TimedMessage {
    std::int64_t tick = 0;
    std::uint32_t message = 0;

    bool operator==(const TimedMessage&) const = default;
};

/// @brief What one tick sends: nothing, one message, or two (a "t" just before the end
/// mark: Note On, then the end's Note Off).
struct TickMessages {
    std::array<std::uint32_t, 2> messages{};
    std::size_t count = 0;
};

/// @brief Steps through a script by the player's tick rule, without a timer: the first tick
/// is a silent lead-in, byte k takes effect on tick k + 1, Note On on a "t" while silent,
/// Note Off on a blank while sounding, and Note Off at the end mark if a note sounds. A
/// script without an end mark ends after its last byte, as the player does. This is a script
/// played from its start: the silence the player keeps before a script that cut a playing
/// one (TonePlayer::loadScript) is not part of it, since an export never cuts one.
class ScriptStepper {
public:
    /// @brief @p script must outlive the stepper.
    ScriptStepper(std::string_view script, const SoundSettings& sound);

    /// @brief Plays the next tick; nothing once the script has ended.
    TickMessages step();
    /// @brief The ticks played so far.
    std::int64_t tick() const { return tick_; }
    bool finished() const { return finished_; }

private:
    bool atEndMark() const;

    std::string_view script_;
    std::uint32_t noteOn_;
    std::uint32_t noteOff_;
    std::size_t playPos_ = 0;
    std::int64_t tick_ = 0;
    bool toneOn_ = false;
    bool finished_ = false;
};

/// @brief How many ticks @p script plays for: up to and including the tick that finds its
/// end mark.
std::int64_t scriptTickCount(std::string_view script);

/// @brief Every message a player sends for @p script from a fresh start: the instrument
/// messages on tick 0, then each tone message on its tick.
std::vector<TimedMessage> scriptTimeline(std::string_view script, const SoundSettings& sound);

} // namespace tonewick::playback
