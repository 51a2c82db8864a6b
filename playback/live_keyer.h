#pragma once

#include "sending/keyer.h"

#include <QObject>
#include <QTimer>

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
/// its deadline whatever the GUI thread is doing, and never drifts.
class LiveKeyer : public QObject {
    Q_OBJECT
public:
    using KeyTone = std::function<void(bool down)>;

    explicit LiveKeyer(KeyTone keyTone, QObject* parent = nullptr);

    /// @brief A fresh keyer; one running is ended first.
    void start(const KeyerSettings& settings);
    /// @brief A key event timed at @p time (when it arrived). Ignored while no keyer runs.
    void input(sending::KeyInput input, bool pressed, sending::Time time);
    /// @brief Everything released now: a sounding tone ends.
    void end();
    bool active() const { return keyer_.has_value(); }

signals:
    /// @brief The tone went down or up at @p timeNs on the steady clock (the event's time,
    /// or the element's deadline).
    void keyed(bool down, qint64 timeNs);

private:
    void runDue();
    void sendEdges();

    KeyTone keyTone_;
    QTimer wake_;
    std::optional<sending::Keyer> keyer_;
    sending::Time latest_{}; ///< events from several threads: none goes back before this
};

} // namespace tonewick::playback
