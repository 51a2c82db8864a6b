#pragma once

#include "limits/limits.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// @brief The network keyer protocol contest loggers speak to a keyer daemon: UDP packets
/// that are either text to key or an escape request (ESC, a command character, a value).
namespace tonewick::logger_link {

/// @brief The port loggers key to, unless told otherwise: the learner's choice starts there.
inline constexpr auto kDefaultPort =
    static_cast<std::uint16_t>(settings::limits::loggerPort.initial);
/// @brief The largest packet taken; loggers send messages of a line or two.
inline constexpr std::size_t kLargestPacket = 512;
/// @brief How far one '+' or '-' in a text moves its speed, in WPM.
inline constexpr int kSpeedStepWpm = 2;

/// @brief A piece of text keyed at the speed set plus @p wpmStep (the '+' and '-' before it).
struct TextRun {
    std::string text; ///< capitals, digits, marks and blanks the Morse table has
    int wpmStep = 0;
    bool operator==(const TextRun&) const = default;
};

/// @brief Text to key after what is being keyed.
struct KeyText {
    std::vector<TextRun> runs;
    bool echo = false; ///< the sender asked ('^' at the end) to hear when it has been keyed
    bool operator==(const KeyText&) const = default;
};

struct Reset {};    ///< ESC 0: back to the keyer's own settings
struct Abort {};    ///< ESC 4: stop keying at once, drop what waits
struct WordMode {}; ///< ESC 6: keep keying a text when the next one comes
struct SetSpeed {   ///< ESC 2: WPM
    int wpm = 0;
};
struct SetTone { ///< ESC 3: the sidetone in Hz; 0 silences it
    int hz = 0;
};
struct SetWeight { ///< ESC 7: -50 to 50
    int weight = 0;
};
struct SetPtt { ///< ESC a: 1 on, 0 off
    bool on = false;
};
struct Tune { ///< ESC c: a steady carrier for up to 10 s
    int seconds = 0;
};
struct SetVolume { ///< ESC g: 0 to 100
    int percent = 0;
};
struct EchoNext { ///< ESC h: when the next text has been keyed, send back "h" and this
    std::string text;
};
/// @brief A request the protocol has that a trainer has no use for (exit the daemon, a device,
/// a band output, PTT delay, the sound system, ...): taken, and ignored politely.
struct Declined {
    char command = 0;
};

using Request = std::variant<KeyText, Reset, Abort, WordMode, SetSpeed, SetTone, SetWeight, SetPtt,
                             Tune, SetVolume, EchoNext, Declined>;

/// @brief What one packet asks for, or why it was left alone.
struct ParsedPacket {
    enum class Outcome { Taken, Empty, Malformed };
    Outcome outcome = Outcome::Empty;
    Request request;
    std::size_t droppedCharacters = 0; ///< bytes of a text that have no Morse
};

/// @brief Reads one packet's bytes. Text keeps the characters the Morse table has (letter case
/// dropped); '+' and '-' step the speed, line ends are dropped, anything else is dropped and
/// counted. An escape's value must be a number in its range.
ParsedPacket parsePacket(std::string_view bytes);

} // namespace tonewick::logger_link
