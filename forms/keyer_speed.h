#pragma once

#include <QObject>

class QSpinBox;

namespace tonewick::session {
class PlaybackSession;
}

namespace tonewick::forms {

/// @brief A window's keyer speed box at the main window's character speed, following it as it
/// changes, until the learner sets a speed in the box; from then on it keeps the learner's.
class KeyerSpeedFollower : public QObject {
    Q_OBJECT
public:
    /// @brief Belongs to @p box.
    KeyerSpeedFollower(QSpinBox& box, session::PlaybackSession& session);

    /// @brief The session's speed again, unless the learner chose one (a window shown again).
    void refresh();

private:
    QSpinBox& box_;
    session::PlaybackSession& session_;
    bool chosen_ = false;
    bool following_ = false;
};

} // namespace tonewick::forms
