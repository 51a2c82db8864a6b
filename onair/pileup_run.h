#pragma once

#include "logger_link/cw_protocol.h"
#include "onair/caller_voices.h"
#include "onair/message_keyer.h"
#include "pileup/learner_air.h"
#include "pileup/log_check.h"
#include "pileup/run_keys.h"
#include "playback/sound_settings.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tonewick::keying {
struct SentCharacter;
}

namespace tonewick::onair {

/// @brief Everything a run is made of besides its callers.
struct RunSetup {
    pileup::PileUpSetup pileUp; ///< the contest, the learner's station and speed, the callers
    std::shared_ptr<const pileup::PileUpData> data;
    Receiver receiver;
    band::BandConditions band;     ///< noise, static and other stations; the callers fade alone
    playback::KeyerSettings keyer; ///< the learner's paddles or key
    std::chrono::seconds length = std::chrono::minutes(10);
};

/// @brief How a run reaches the sound: the learner's own sound, and a way to set another.
struct RunSound {
    std::function<playback::SoundSettings()> userSound;
    std::function<void(const playback::SoundSettings&)> setSound;
};

/// @brief The sound of a run: the learner's, with the sidetone at @p pitchHz (the note nearest
/// it on a MIDI port) and the band's noise, static and other stations as @p band has them.
/// The band's own fading stays off: it would fade the sidetone; the callers fade on their own.
playback::SoundSettings runSound(playback::SoundSettings user, double pitchHz,
                                 const band::BandConditions& band);

/// @brief The line under the fields: what is left of the run and how it goes.
struct RunStatus {
    std::chrono::seconds left{};
    int qsos = 0;
    int points = 0;    ///< claimed: every QSO but duplicates
    double rate = 0.0; ///< QSOs per hour so far
    int wpm = 0;
    int ritHz = 0;
};

/// @brief A run as it ended: the log checked against the callers' own, the rate.
struct RunResult {
    pileup::Contest contest;
    pileup::MyStation me;
    std::vector<pileup::LoggedQso> log;
    std::vector<pileup::CallerRecord> truth;
    pileup::LogCheck check;
    std::vector<double> rates; ///< QSOs per hour, per five minutes
    std::chrono::seconds played{};
    std::chrono::sys_seconds startUtc{};
    pileup::Time startedAt{}; ///< the same moment on the run's clock
    int wpm = 0;
    bool finished = false; ///< ran its whole length
};

/// @brief One pile-up on the air: the callers' engine fed with what the learner sends (the
/// typed keys, keyed by the program's keyer; the learner's own key or paddles, as the key's
/// ear reads them; a contest logger's texts), their transmissions on the station voices, the
/// log, the clock. It lives on the GUI thread and never waits: the callers' engine takes
/// microseconds, and everything that sounds is queued to the playback thread. Stop, the end
/// of the run and its destruction end every station's note and the sidetone.
class PileUpRun : public QObject {
    Q_OBJECT
public:
    PileUpRun(session::PlaybackSession& session, keying::KeyingService& keying, RunSetup setup,
              std::unique_ptr<pileup::CallerSource> callers, RunSound sound,
              QObject* parent = nullptr);
    ~PileUpRun() override;

    void start();
    /// @brief Ends the run now (ended() follows once).
    void stop();
    bool running() const { return running_; }

    /// @brief A key of the learner's keyboard (F1-F8, F12, Enter, Insert, +, Space, Tab):
    /// what it sends is keyed in place of anything being keyed; a QSO it logs is logged.
    pileup::KeyOutcome press(pileup::RunKey key);
    void setField(int index, const std::string& text);
    const pileup::RunKeys& keys() const { return keys_; }
    /// @brief A keyboard key acting as key or paddle, made at @p time.
    void keyInput(sending::KeyInput input, bool pressed, pileup::Time time);
    /// @brief Cuts the message being keyed (Escape); false when none was.
    bool abortMessage();
    /// @brief Up and Down: the RIT by a step each; PgUp and PgDn: the speed.
    void moveRit(int steps);
    void changeSpeed(int steps);

    // What a contest logger asks for (the network keyer protocol).
    void keyLoggerText(const logger_link::KeyText& text, std::uint64_t id);
    void resetKeyer();
    void setLoggerSpeed(int wpm);
    void setTone(int hz);

    const std::vector<pileup::LoggedQso>& log() const { return log_; }
    RunStatus status() const;
    /// @brief What the callers' own logs hold so far (the log check's truth).
    std::vector<pileup::CallerRecord> truth() const { return pileUp_.records(); }
    const RunSetup& setup() const { return setup_; }

signals:
    /// @brief What went on the air from the learner since the last report, as it went.
    void sent(const QString& fresh);
    void logged(const tonewick::pileup::LoggedQso& qso);
    void statusChanged();
    /// @brief A logger's text @p id has been keyed whole.
    void loggerTextKeyed(std::uint64_t id);
    void ended(const tonewick::onair::RunResult& result);

private:
    void connectKeying();
    void wake();
    void scheduleWake();
    void keyMessage(const std::string& text, double wpm, bool queued);
    void heard(const keying::SentCharacter& character);
    void releaseFinishedCallers();
    void reportKeyedTexts(pileup::Time now);
    void applySound();
    RunResult result() const;

    session::PlaybackSession& session_;
    keying::KeyingService& keying_;
    RunSetup setup_;
    RunSound sound_;
    pileup::PileUp pileUp_;
    pileup::LearnerAir air_;
    pileup::RunKeys keys_;
    CallerVoices voices_;
    MessageKeyer keyer_;
    QTimer wake_;
    QTimer clock_;
    std::vector<pileup::LoggedQso> log_;
    std::deque<std::pair<pileup::Time, std::uint64_t>> loggerTexts_; ///< ends and ids
    pileup::Time startedAt_{};
    std::chrono::sys_seconds startUtc_{};
    double wpm_ = 0.0;
    double pitchHz_ = 0.0;
    bool sidetoneOff_ = false;
    bool running_ = false;
};

} // namespace tonewick::onair

Q_DECLARE_METATYPE(tonewick::onair::RunResult)
Q_DECLARE_METATYPE(tonewick::pileup::LoggedQso)
