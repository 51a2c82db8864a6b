#pragma once

#include "sending/key_event_spacing.h"
#include "sending/keyer.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>

namespace tonewick::playback {

/// @brief What the keyer is set to for a try.
struct KeyerSettings {
    sending::KeyerMode mode = sending::KeyerMode::StraightKey;
    double wpm = 20.0;
    bool reversed = false;
};

/// @brief The keyer on the playback thread: key events in, Note On and Note Off out at once
/// through @p keyTone. Between events it sleeps to the keyer's next deadline (a coarse
/// timer, then an absolute sleep for the last stretch), so every element edge is sent on
/// its deadline whatever the GUI thread is doing, and never drifts. Events that come late
/// keep their spacing (sending::KeyEventSpacing): those it delays wait here for their time.
class LiveKeyer : public QObject {
    Q_OBJECT
public:
    using KeyTone = std::function<void(bool down)>;

    explicit LiveKeyer(KeyTone keyTone, QObject* parent = nullptr);

    /// @brief A fresh keyer; one running is ended first.
    void start(const KeyerSettings& settings);
    /// @brief A key event made at @p time and handed over at @p handedAt. Ignored while no
    /// keyer runs.
    void input(sending::KeyInput input, bool pressed, sending::Time time, sending::Time handedAt);
    /// @brief Everything released now and the keyer gone: a sounding tone ends.
    void end();
    /// @brief Everything released now (the output changes): a sounding tone ends, and the
    /// keyer keys on from the next event.
    void releaseAll();
    bool active() const { return keyer_.has_value(); }
    /// @brief A key or paddle held, an element under way or an event waiting.
    bool busy() const;

signals:
    /// @brief The tone went down or up at @p timeNs on the steady clock (the event's time,
    /// or the element's deadline).
    void keyed(bool down, qint64 timeNs);

private:
    struct Waiting {
        sending::KeyInput input;
        bool pressed;
        sending::Time at;
    };

    void runDue();
    void applyWaiting(sending::Time now);
    std::optional<sending::Time> nextWake() const;
    void sendEdges();

    KeyTone keyTone_;
    QTimer wake_;
    std::optional<sending::Keyer> keyer_;
    std::optional<sending::KeyEventSpacing> spacing_;
    std::deque<Waiting> waiting_; ///< by time: events delayed behind late ones
    sending::Time latest_{};      ///< events from several threads: none goes back before this
    sending::Time lastEdge_{};
};

} // namespace tonewick::playback
