#pragma once

#include "sending/key_timing.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tonewick::pileup {

/// @brief A moment on the steady clock, as the keyer and the keying service time characters.
using Time = sending::Time;

/// @brief One character sent on the air and when its first element began and its last ended.
/// A blank is a word space, from the end of one word to the start of the next.
struct OnAirCharacter {
    char character = ' ';
    Time start{};
    Time end{};

    bool operator==(const OnAirCharacter&) const = default;
};

/// @brief What one station sent in one go: its text, from its first element to its last.
struct Over {
    std::string text;
    Time start{};
    Time end{};
};

/// @brief A sending speed: the characters' own and the effective one, slower when the gaps are
/// stretched (Farnsworth). Equal for ordinary sending.
struct SendingSpeed {
    double characterWpm = 25.0;
    double effectiveWpm = 25.0;
};

/// @brief @p text as the program keys it from @p start at @p speed: each character's start and
/// end by the program's own tick rule (the tick nearest to the speed, the encoder's gaps and
/// Farnsworth spacing), so a station's transmission ends when its sound does.
std::vector<OnAirCharacter> keyedCharacters(std::string_view text, const SendingSpeed& speed,
                                            Time start);

/// @brief A text keyed by the program: its characters with their times, and the key's edges
/// that sound them (each mark's start and end), by the one tick rule of keyedCharacters().
struct KeyedMessage {
    std::vector<OnAirCharacter> characters;
    sending::KeyEdges edges;
};

KeyedMessage keyedMessage(std::string_view text, const SendingSpeed& speed, Time start);

/// @brief How long @p text lasts at @p speed, from its first element to its last.
Time sendingLength(std::string_view text, const SendingSpeed& speed);

/// @brief The learner's sending gathered into overs. An over ends when the keyer says its
/// message is done, or, for a key, once nothing has been sent for @p silence.
class OverAssembler {
public:
    explicit OverAssembler(Time silence) : silence_(silence) {}

    /// @brief Whether the text of an over so far ends in a word that closes it ("K", "KN").
    using Closes = std::function<bool(std::string_view text)>;
    /// @brief An over whose text @p closes ends after @p silence rather than the usual one:
    /// an operator answers a "K" at once, and waits longer for an over that only paused.
    void closeSooner(Closes closes, Time silence);

    /// @brief A character sent (in the order sent). The first one after an over starts the next.
    void hear(const OnAirCharacter& character);
    /// @brief The learner's key went down at @p at: an over under way goes on (its silence
    /// counts from here), since a long character is decoded only once it has ended.
    void keyDown(Time at);
    /// @brief The keyer finished its message at @p at: the over ends there.
    void end(Time at);
    /// @brief The next over that has ended by @p now, oldest first; its end is the moment it
    /// was judged ended (the keyer's end, or its last element and the silence after it).
    /// Nothing while the over goes on or when there is none.
    std::optional<Over> take(Time now);
    /// @brief When the next over ends unless more is sent; nothing when there is none.
    std::optional<Time> endsAt() const;
    /// @brief Whether an over is under way.
    bool sending() const { return !current_.text.empty(); }
    /// @brief Whether an over is under way or ended and not yet taken.
    bool pending() const { return sending() || !finished_.empty(); }
    /// @brief When the over under way began; nothing when there is none.
    std::optional<Time> sendingSince() const {
        return sending() ? std::optional(current_.start) : std::nullopt;
    }

private:
    void finish(Time at);
    Time silence() const;

    Time silence_;
    Closes closes_;
    Time closingSilence_{};
    Over current_;
    Time lastElement_{};
    std::deque<Over> finished_;
};

} // namespace tonewick::pileup
