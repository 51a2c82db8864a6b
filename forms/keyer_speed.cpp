#include "forms/keyer_speed.h"

#include "session/playback_session.h"

#include <QSpinBox>

#include <cmath>

namespace tonewick::forms {

KeyerSpeedFollower::KeyerSpeedFollower(QSpinBox& box, session::PlaybackSession& session)
    : QObject(&box), box_(box), session_(session) {
    refresh();
    connect(&box_, &QSpinBox::valueChanged, this, [this] { chosen_ = chosen_ || !following_; });
    connect(&session_, &session::PlaybackSession::speedChanged, this, &KeyerSpeedFollower::refresh);
}

void KeyerSpeedFollower::refresh() {
    if (chosen_) {
        return;
    }
    following_ = true;
    box_.setValue(static_cast<int>(std::lround(session_.characterWpm())));
    following_ = false;
}

} // namespace tonewick::forms
