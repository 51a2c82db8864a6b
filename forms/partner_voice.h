#pragma once

#include "onair/caller_voices.h"
#include "pileup/station.h"
#include "session/playback_session.h"

#include <QObject>

#include <functional>

/// @brief What sounds a station of the air (a QSO partner, a station calling along): each
/// transmission at its own speed and pitch, as a station of its own beside the learner's key.
namespace tonewick::forms {

class PartnerVoice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// @brief Sounds @p over from its start: its text at its voice's speed, its pitch offset
    /// from the learner's pitch.
    virtual void send(const pileup::Transmission& over) = 0;
    /// @brief The learner broke in at @p at: every over on the air stops there.
    virtual void breakIn(pileup::Time at) = 0;
    /// @brief Silences every station at once and lets it go.
    virtual void stop() = 0;

signals:
    /// @brief Station @p station's over has sounded to its end (@p finished), or was cut.
    void sent(int station, bool finished);
};

/// @brief A partner voice on the playback session's station voices, as the pile-up's callers
/// sound: each station a voice of its own (so on a MIDI port a channel of its own), at its
/// pitch off the learner's, its speed, level and fading, each over keyed from its exact
/// start. The learner's key does not cut it: only a break-in does, or Stop.
class StationPartnerVoice final : public PartnerVoice {
    Q_OBJECT
public:
    /// @brief @p learnerPitchHz is the learner's own pitch, the stations' offsets are from.
    StationPartnerVoice(session::PlaybackSession& session, std::function<double()> learnerPitchHz,
                        QObject* parent = nullptr);

    void send(const pileup::Transmission& over) override;
    void breakIn(pileup::Time at) override;
    void stop() override;

private:
    std::function<double()> learnerPitchHz_;
    onair::CallerVoices voices_;
};

} // namespace tonewick::forms
