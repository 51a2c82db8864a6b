#pragma once

#include "morse/morse_encoder.h"
#include "playback/live_keyer.h"
#include "playback/midi_output.h"
#include "playback/output_catalog.h"
#include "playback/sound_settings.h"
#include "playback/station_roster.h"
#include "timer/Z_timer.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace tonewick::playback {

/// @brief How a message goes to the output: a script's on its exact place in time, a keyed
/// tone's as soon as the output can take it (MidiOutput::sendImmediate()).
enum class Delivery { Timed, Immediate };

/// @brief The playback state. Only the player's thread touches it.
struct PlaybackState {
    morse::SharedScript toneScript; ///< the script being played
    std::int32_t playPos = 0;       ///< 1-based position of the byte last played; 0 before
    std::int32_t toneOn = 0;        ///< 1 while the note sounds
    std::unique_ptr<MidiOutput> midiOut;
    std::uint32_t midiResult = 0; ///< result of the last send; kept, never acted on
};

/// @brief Plays a tone script one byte per tick of its timer ZTimer1, switching one MIDI note
/// on and off. It lives on the playback thread: every call must come from that thread (the
/// PlaybackEngine queues them there), and its signals are emitted there.
class TonePlayer : public QObject {
    Q_OBJECT
public:
    /// @brief @p output: the output to use; null opens the default output on openOutput().
    explicit TonePlayer(std::unique_ptr<MidiOutput> output = nullptr, QObject* parent = nullptr);
    ~TonePlayer() override;

    /// @brief Opens the output and selects the instrument, before the first note. With no
    /// output given: the preferred one when it is listed, else the default one (and an
    /// error tells that the preferred one is gone).
    void openOutput();
    /// @brief The output openOutput() looks for by its name; empty: the device rule.
    void setPreferredOutput(const std::string& name) { preferredOutput_ = name; }
    /// @brief Note and velocity from the next Note On; a new instrument is selected at once.
    void setSound(const SoundSettings& sound);
    /// @brief Latency matters more than a deep queue (the keyboard drill); kept across outputs.
    void setInteractive(bool interactive);
    /// @brief The output's own level (the built-in synthesizer's), kept across outputs.
    void setOutputLevel(double levelDb);
    /// @brief The band sounds while @p held as it does during a run, between the learner's
    /// overs too (a pile-up); kept across outputs.
    void holdBand(bool held);
    /// @brief Play: the tick length in milliseconds, then start, or go on from playPos.
    /// While playing, only the tick length is taken. A tick length the timer refuses is
    /// reported and starts nothing.
    void play(int intervalMs);
    /// @brief Play at an exact tick length (a drill's own speed, 600 / WPM ms), which the
    /// timer keeps without drift; otherwise as play().
    void playExact(std::chrono::nanoseconds tick);
    /// @brief Pauses: the note is silenced at once and no further byte is played; playPos
    /// stays, so play() goes on from there.
    void stop();
    /// @brief The tick length from the next tick on. False (and reported) when the timer
    /// refuses it; the length in use then stays.
    bool setInterval(int intervalMs);
    /// @brief Takes a new script, to be played from its first byte; a sounding note is
    /// silenced first. A playing player goes on playing the new script: when it cuts a
    /// script that had begun, the new script's first byte comes no sooner than
    /// @p replaceGapTicks ticks after the cut (callers give the word gap, so the cut
    /// character and the new first one never sound as one). A script loaded while nothing
    /// plays starts after the usual lead-in tick.
    void loadScript(morse::SharedScript script, std::size_t replaceGapTicks = 0);
    /// @brief Silences a sounding note (a key held is released), closes the output and opens
    /// the chosen one; the keyer keys on there. The output in use chosen again is opened anew
    /// only when it has failed (a sound server that went away and came back); otherwise
    /// nothing changes.
    void selectOutput(const OutputChoice& choice);
    /// @brief The operator's key listens: key events from now on key the tone through the
    /// keyer (see LiveKeyer), beside any script. One note: the keyed tone going down stops a
    /// script that sounds (as Stop does), and a script waits while the keyer is busy.
    void startKeying(const KeyerSettings& settings);
    /// @brief A key event, timed when it was made and handed over to this thread at
    /// @p handedAt (whether it came late is judged there, not by this thread's own delays).
    void keyInput(sending::KeyInput input, bool pressed, sending::Time time,
                  sending::Time handedAt = sending::steadyNow());
    /// @brief The key stops listening: every key is released and a keyed tone ends now.
    void endKeying();
    /// @brief Stops, silences a sounding note and closes the output (program end).
    void shutdown();

    /// @brief The windows' stations (see StationRoster): each keyed by the output in use,
    /// beside the operator's note. @p atNs: an instant of the steady clock, 0 for now.
    void addStation(quint64 station, const StationProfile& profile);
    void sendStationText(quint64 station, quint64 text, const std::string& characters, qint64 atNs);
    void stopStation(quint64 station, qint64 atNs);
    void setStationPitch(quint64 station, double pitchHz, qint64 atNs);
    void setStationLevel(quint64 station, double levelDb, qint64 atNs);
    void setStationSpeed(quint64 station, double wpm, qint64 atNs);
    void removeStation(quint64 station);
    /// @brief Every station's texts end now (Stop).
    void stopStations();

    /// @brief One tick: plays the byte at playPos and steps on; at the end mark, ends.
    void ZTimer1Timer(QObject* sender);

    const PlaybackState& state() const { return state_; }
    bool isPlaying() const { return playing_; }

    /// @brief The timer that paces playback (Enabled false, Interval 10, TimeoutSeconds 10).
    timer::TZTimer ZTimer1;

protected:
    /// @brief Every command reaches the player as a queued event between two ticks; none of
    /// them (opening an output, freeing an old script) may keep the ticks' real-time
    /// priority.
    bool event(QEvent* event) override;

signals:
    void finished();
    void playingChanged(bool playing);
    void errorOccurred(const QString& message);
    void outputChanged(const QString& name);
    /// @brief The keyed tone went down or up at @p timeNs on the steady clock.
    void keyed(bool down, qint64 timeNs);
    /// @brief A station's text ended at @p atNs on the steady clock: @p finished when it was
    /// keyed to its end, false when a stop, a new text, the station's removal or a change
    /// of output cut it.
    void stationTextEnded(quint64 station, quint64 text, bool finished, qint64 atNs);
    /// @brief Sent just before finished(): the script's last tone is heard to end at
    /// @p timeNs on the steady clock (its Note Off's time and the output's own delay, so
    /// what the output keeps queued counts); the end mark's time for a script without one.
    void lastToneHeard(qint64 timeNs);

private:
    void keyTone(bool down);
    void startPlaying();
    void useOutput(std::unique_ptr<MidiOutput> output);
    void openPreferredOutput();
    void selectInstrument();
    void closeOutput();
    void send(std::uint32_t message, Delivery delivery = Delivery::Timed);
    std::uint32_t deliver(std::uint32_t message, Delivery delivery);
    std::int64_t messageTimeNs() const;
    void soundNote(Delivery delivery = Delivery::Timed);
    void silence(Delivery delivery = Delivery::Timed);
    void endRun();
    void playByte();
    void holdOrPlayByte();
    bool atEndMark() const;
    void finish();
    void setPlaying(bool playing);
    void reportFailure(const MidiOutput& output);
    void collectStationEnds();

    PlaybackState state_;
    SoundSettings sound_;
    std::uint32_t noteOff_ = noteOffMessage(SoundSettings{}); ///< ends the sounding note
    double levelDb_ = 0.0;
    bool interactive_ = false;
    int bankInUse_ = 0; ///< the bank last selected on the output in use
    std::string preferredOutput_;
    bool outputInUse_ = false; ///< opened (or tried) and not closed since
    bool playing_ = false;
    bool bandHeld_ = false;
    std::size_t ticksHeldAfterCut_ = 0; ///< silent ticks still owed before the lead-in
    std::int64_t lastToneEndNs_ = 0;    ///< the time of the script's last Note Off; 0: none yet
    bool failureReported_ = false;
    bool keyedToneDown_ = false; ///< the sounding note is the key's
    bool outputFailing_ = false; ///< its open or its last send failed
    LiveKeyer liveKeyer_;
    StationRoster stations_;
    QTimer stationPoll_; ///< runs while a station's text is in flight
};

} // namespace tonewick::playback
