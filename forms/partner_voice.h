#pragma once

#include "pileup/station.h"
#include "session/playback_session.h"

#include <QObject>

#include <functional>
#include <map>

/// @brief What sounds a station of the air (a QSO partner, a station calling along): each
/// transmission at its own speed and pitch, as a station of its own beside the learner's key.
namespace tonewick::forms {

class PartnerVoice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// @brief Sounds @p over from now: its text at its voice's speed, its pitch offset from
    /// the learner's pitch.
    virtual void send(const pileup::Transmission& over) = 0;
    /// @brief Silences every station at once.
    virtual void stop() = 0;

signals:
    /// @brief Station @p station's over has sounded to its end (@p finished), or was cut.
    void sent(int station, bool finished);
};

/// @brief A partner voice on the playback session: one over at a time, played as a drill
/// plays text, at its own speed, the pitch moved for it and back after it. A new over cuts one
/// still sounding, and the learner's key cuts it too, as it cuts anything the session plays.
class SessionPartnerVoice final : public PartnerVoice {
    Q_OBJECT
public:
    /// @brief @p shiftPitch moves what sounds next by a number of semitones from the user's
    /// own pitch (0: back to it); @p pitchHz is the user's own pitch.
    SessionPartnerVoice(session::PlaybackSession& session, std::function<void(int)> shiftPitch,
                        std::function<double()> pitchHz, QObject* parent = nullptr);

    void send(const pileup::Transmission& over) override;
    void stop() override;

private:
    void ended(session::RunId run, bool finished);

    session::PlaybackSession& session_;
    std::function<void(int)> shiftPitch_;
    std::function<double()> pitchHz_;
    std::map<session::RunId, int> sounding_; ///< the session's runs of ours, by station
};

} // namespace tonewick::forms
