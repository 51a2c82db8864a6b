#pragma once

#include "logger_link/cw_protocol.h"

#include <cstdint>
#include <string>

namespace tonewick::logger_link {

/// @brief Whether the link listens, where, or why not.
struct LinkState {
    bool listening = false;
    std::uint16_t port = 0;
    std::string error; ///< for the learner when it does not listen; empty otherwise
};

/// @brief What a logger's requests ask of the program's keyer. The window implements it; the
/// link calls it on the thread of the context object it was given, never on its own.
class KeyerLink {
public:
    virtual ~KeyerLink() = default;

    /// @brief Key @p text after what is being keyed; when it has been keyed, tell the link
    /// (LoggerLink::keyed) with @p id, so that a sender who asked hears of it.
    virtual void keyText(const KeyText& text, std::uint64_t id) = 0;
    /// @brief Stop keying at once and drop what waits: the tone ends now.
    virtual void abortKeying() = 0;
    /// @brief Back to the learner's own speed, tone and weight.
    virtual void resetKeyer() = 0;
    virtual void setSpeed(int wpm) = 0;
    /// @brief The sidetone's pitch; 0 silences it.
    virtual void setTone(int hz) = 0;

    // What a trainer may leave alone: ignored unless the window takes them up.
    virtual void setWeight(int /*weight*/) {}
    virtual void setPtt(bool /*on*/) {}
    virtual void tune(int /*seconds*/) {}
    virtual void setVolume(int /*percent*/) {}
    virtual void setWordMode() {}
    virtual void linkChanged(const LinkState& /*state*/) {}
};

} // namespace tonewick::logger_link
