#pragma once

#include "sending/key_timing.h"

#include <array>
#include <optional>

namespace tonewick::sending {

/// @brief How the key or paddles make elements.
enum class KeyerMode { StraightKey, IambicA, IambicB, Ultimatic };

/// @brief What an input is: a key keying the tone itself, or one of the two paddles.
enum class KeyInput { StraightKey, Dit, Dah };

/// @brief The longest a key may stay down: a key held longer is taken as released.
inline constexpr Time kLongestHold = std::chrono::seconds(10);

/// @brief Paddle and key events in, the tone's edges out, with no clock of its own: every
/// call carries its time, and the owner calls advance() at nextDeadline(). Events must come
/// in time order. The elements run against absolute deadlines (a dit one unit on and one
/// off, a dah three on and one off), so a late call still puts each edge on its deadline.
class Keyer {
public:
    Keyer(KeyerMode mode, double wpm);

    void setReversed(bool reversed) { reversed_ = reversed; }
    KeyerMode mode() const { return mode_; }

    void press(KeyInput input, Time time);
    void release(KeyInput input, Time time);
    /// @brief Runs every deadline up to @p time (element ends, a hold past kLongestHold).
    void advance(Time time);
    /// @brief The next moment advance() has something to do at; none while idle.
    std::optional<Time> nextDeadline() const;
    /// @brief Everything released and the element cut at @p time: the tone ends now.
    void releaseAll(Time time);

    /// @brief The edges made since the last call, in time order.
    KeyEdges takeEdges();
    bool keyDown() const { return keyDown_; }

private:
    enum class Element { Dit, Dah };
    struct Running {
        Element element = Element::Dit;
        Time markEnd{};
        Time end{};
        bool markOn = true;
    };

    KeyInput paddleOf(KeyInput input) const;
    bool held(Element element) const;
    bool& memory(Element element);
    void pressPaddle(Element element, Time time);
    void releaseInput(KeyInput input, Time time);
    void releasePaddle(Element element);
    void startElement(Element element, Time time);
    void finishElement();
    std::optional<Element> nextElement(Element last);
    std::optional<Time> holdDeadline() const;
    void releaseLongHolds(Time time);
    void updateTone(Time time);

    KeyerMode mode_;
    Time unit_;
    bool reversed_ = false;
    std::array<std::optional<Time>, 3> pressedAt_{}; ///< by KeyInput; empty when open
    std::array<bool, 2> memory_{};                   ///< by Element
    std::optional<Element> lastClosed_;
    std::optional<Running> running_;
    bool squeezedInElement_ = false;
    bool keyDown_ = false;
    KeyEdges edges_;
};

} // namespace tonewick::sending
