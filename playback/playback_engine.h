#pragma once

#include "morse/morse_encoder.h"
#include "playback/live_keyer.h"
#include "playback/output_catalog.h"
#include "playback/sound_settings.h"
#include "playback/station_roster.h"
#include "timer/refresh_signal.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

class QThread;

namespace tonewick::playback {

class MidiOutput;
class TonePlayer;

/// @brief The GUI thread's handle on playback. It owns the playback thread and the player
/// that lives on it; every call here returns at once and reaches the player as a queued
/// message, and the player's reports come back as queued signals. Nothing here blocks.
class PlaybackEngine : public QObject {
    Q_OBJECT
public:
    /// @brief Starts the playback thread and opens the default output (the last MIDI port
    /// listed, else the built-in synthesizer).
    explicit PlaybackEngine(QObject* parent = nullptr);
    /// @brief Starts the playback thread and opens the preferred output with the preferred
    /// sound; when that output is not listed, the default one, and an error says so.
    explicit PlaybackEngine(const PlaybackPreferences& preferences, QObject* parent = nullptr);
    /// @brief Starts the playback thread with a given output (tests: a recording output).
    explicit PlaybackEngine(std::unique_ptr<MidiOutput> output, QObject* parent = nullptr);
    /// @brief As above, with the timer counting @p timeBase (benchmarks: a tuned sleep guard).
    PlaybackEngine(std::unique_ptr<MidiOutput> output,
                   std::shared_ptr<tonewick::timer::RefreshSignal> timeBase,
                   QObject* parent = nullptr);
    /// @brief Silences a sounding note, closes the output and ends the thread.
    ~PlaybackEngine() override;

    /// @brief Play: the tick length in milliseconds, then start (or go on) playing.
    void play(int intervalMs);
    /// @brief Play at an exact tick length (a drill at its own speed): see
    /// TonePlayer::playExact.
    void playExact(std::chrono::nanoseconds tick);
    /// @brief Stop: pause within one tick, silencing a sounding note; Play goes on from there.
    /// Every station's text ends too.
    void stop();
    /// @brief The speed slider moved: the tick length from the next tick on.
    void setInterval(int intervalMs);
    /// @brief A new script: played from its first byte; a sounding note is silenced first.
    /// One that replaces a playing script starts no sooner than @p replaceGapTicks ticks
    /// after the cut (give morse::wordGapTicks of the encoder's spacing); one loaded while
    /// nothing plays starts as Play always starts it. See TonePlayer::loadScript.
    void loadScript(tonewick::morse::SharedScript script, std::size_t replaceGapTicks = 0);
    /// @brief Switches the output from the next note on (a sounding note is silenced first).
    void selectOutput(const OutputChoice& choice);
    /// @brief Note and velocity from the next note on; a new instrument is selected at once.
    void setSound(const SoundSettings& sound);
    /// @brief True while latency matters more than a sound that never breaks (a keyboard
    /// drill, a sidetone): the built-in synthesizer's queue stays short. False: it may grow
    /// after an underrun, for the rest of the run.
    void setInteractive(bool interactive);
    /// @brief The built-in synthesizer's level, in dB against its default.
    void setOutputLevel(double levelDb);
    /// @brief While @p held, the band sounds as during a run, whether or not a script plays.
    void holdBand(bool held);

    /// @brief The operator's key listens with @p settings, beside any script (see
    /// TonePlayer::startKeying for how the two share the note).
    void startKeying(const KeyerSettings& settings);
    /// @brief A key event, timed by the caller when it was made (sending::steadyNow(), or a
    /// JACK frame's time). Safe from any thread: MIDI inputs call it from their own.
    void keyInput(tonewick::sending::KeyInput input, bool pressed, qint64 timeNs);
    /// @brief The key stops listening: every key released, a keyed tone ended on the output.
    void endKeying();

    /// @brief Stations beside the operator's note, each under an id the caller chose and
    /// keyed by the output in use (the built-in synthesizer's engine, a MIDI port's channels
    /// 2 to 16). Queued like every call here; @p atNs is an instant of the steady clock (0:
    /// now). Each text sent is reported once by stationTextEnded. Stop ends every text.
    void addStation(quint64 station, const StationProfile& profile);
    void sendStationText(quint64 station, quint64 text, std::string characters, qint64 atNs = 0);
    void stopStation(quint64 station, qint64 atNs = 0);
    void setStationPitch(quint64 station, double pitchHz, qint64 atNs = 0);
    void setStationLevel(quint64 station, double levelDb, qint64 atNs = 0);
    void setStationSpeed(quint64 station, double wpm, qint64 atNs = 0);
    void removeStation(quint64 station);

    /// @brief The output in use, as last reported by the player.
    QString outputName() const;

    /// @brief Emits reached(@p token) once the player has handled every request queued
    /// before this one. Its reports arrive in the order it made them, so a report that comes
    /// before reached() was made before those requests were handled.
    void markReached(quint64 token);

signals:
    /// @brief The script reached its end mark (not sent for Stop).
    void finished();
    /// @brief Playing started or ended (end mark or Stop).
    void playingChanged(bool playing);
    /// @brief An error the user should see (MIDI output, timer); each failure once.
    void errorOccurred(const QString& message);
    /// @brief The output now in use.
    void outputChanged(const QString& name);
    /// @brief The keyed tone went down or up at @p timeNs on the steady clock.
    void keyed(bool down, qint64 timeNs);
    /// @brief Just before finished(): when the script's last tone is heard to end, on the
    /// steady clock (see TonePlayer::lastToneHeard).
    void lastToneHeard(qint64 timeNs);
    /// @brief The player has handled every request made before markReached(@p token).
    void reached(quint64 token);
    /// @brief Text @p text of station @p station ended at @p atNs on the steady clock:
    /// @p finished when it was keyed whole.
    void stationTextEnded(quint64 station, quint64 text, bool finished, qint64 atNs);

private:
    PlaybackEngine(std::unique_ptr<MidiOutput> output,
                   std::shared_ptr<tonewick::timer::RefreshSignal> timeBase,
                   const PlaybackPreferences& preferences, QObject* parent);

    /// @brief Queues @p call (given the player) to the playback thread, behind every request
    /// made before it: how each request reaches the player.
    template <typename Call> void onPlayer(Call call) {
        TonePlayer* const player = player_;
        QMetaObject::invokeMethod(
            player_, [player, call = std::move(call)] { call(*player); }, Qt::QueuedConnection);
    }

    QThread* thread_ = nullptr;
    TonePlayer* player_ = nullptr;
    QString outputName_;
};

} // namespace tonewick::playback
