#pragma once

#include "pileup/station.h"
#include "session/playback_session.h"

#include <QObject>

#include <map>
#include <optional>

namespace tonewick::onair {

/// @brief What the learner's receiver is tuned to: the pitch the learner hears a station on
/// the learner's own frequency at (the sidetone's), the RIT and the filter's width.
struct Receiver {
    double pitchHz = 600.0;
    int ritHz = 0;
    int filterHz = 500;
};

/// @brief The pile-up's callers on the playback session's station voices: a voice for each
/// caller while it is on the air (its pitch, level, speed and fading, so through a MIDI port
/// a channel of its own), each transmission keyed from its exact start. The receiver decides
/// what is heard: a caller's pitch moves with the RIT, and the filter takes from the level
/// of one far off the passband what it takes from the noise there.
class CallerVoices : public QObject {
    Q_OBJECT
public:
    explicit CallerVoices(session::PlaybackSession& session, QObject* parent = nullptr);
    /// @brief Every voice goes.
    ~CallerVoices() override;

    /// @brief A new tuning: the voices on the air move with it, from now on.
    void tune(const Receiver& receiver);
    const Receiver& receiver() const { return receiver_; }
    /// @brief Keys @p transmission on its caller's voice (made when it has none), from its
    /// start; false when every voice of the output is taken.
    bool play(const pileup::Transmission& transmission);
    /// @brief The caller is done: its voice goes once its last text has ended.
    void release(int station);
    /// @brief Every voice's text that began by @p atNs on the steady clock (now when 0) stops
    /// there, its note ended; one that began later (a key told late) sounds on. The voices
    /// stay for what comes next.
    void stopAll(qint64 atNs = 0);
    /// @brief Every voice goes now, its note ended wherever it stands.
    void silenceAll();
    /// @brief Voices in use.
    int voices() const { return static_cast<int>(voices_.size()); }

    /// @brief Where a caller @p offsetHz off the learner's frequency sounds, and how much the
    /// filter leaves of it (dB), with @p receiver.
    static double pitchOf(const Receiver& receiver, double offsetHz);
    static double filterDb(const Receiver& receiver, double offsetHz);

signals:
    /// @brief Caller @p station's last transmission has been keyed to its end (@p finished),
    /// or was cut.
    void ended(int station, bool finished);

private:
    struct Voice {
        session::StationId id = 0;
        pileup::StationVoice voice;
        session::StationTextId lastText = 0;
        pileup::Time lastStart{}; ///< the last text's start
        bool sounding = false;    ///< a text sent and not yet ended
        bool released = false;
    };

    playback::StationProfile profileOf(const pileup::Transmission& transmission) const;
    void textEnded(session::StationId station, session::StationTextId text, bool finished);

    session::PlaybackSession& session_;
    Receiver receiver_;
    std::map<int, Voice> voices_; ///< by the caller's station number
};

} // namespace tonewick::onair
