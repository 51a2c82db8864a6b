#pragma once

#include "limits/limits.h"
#include "morse/morse_encoder.h"
#include "morse/spacing.h"
#include "playback/station_roster.h"

#include <QObject>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tonewick::playback {
class PlaybackEngine;
}

namespace tonewick::session {

/// @brief Names one script handed to the player: what a window started, told apart from
/// what any other window started before or after it.
using RunId = quint64;
/// @brief Names one station a window added.
using StationId = quint64;
/// @brief Names one text sent to a station.
using StationTextId = quint64;

/// @brief What every window that sounds something talks to. It owns the encoder, the tick
/// length and the spacing, hands scripts to the playback engine and follows the engine's
/// reports, so that each run it started is reported as begun and ended under its own id.
/// It lives on the GUI thread and, like the engine, never waits on playback.
class PlaybackSession : public QObject {
    Q_OBJECT
public:
    explicit PlaybackSession(playback::PlaybackEngine& engine, QObject* parent = nullptr);

    /// @brief The tick length in milliseconds (a dit is two ticks).
    int tickMs() const { return tickMs_; }
    /// @brief A new tick length: from the next tick on for what plays, and the spacing of the
    /// next script.
    void setTickMs(int tickMs);
    /// @brief A new Farnsworth effective speed, for the next script.
    void setFarnsworthWpm(double wpm);
    /// @brief The extra silence the encoder puts into the gaps of the next script.
    const morse::GapSpacing& spacing() const { return encoder_.spacing(); }
    /// @brief The characters' own speed at the tick length, in words per minute.
    double characterWpm() const;
    /// @brief The speed of the standard word as the next script will be spaced.
    double effectiveWpm() const;

    /// @brief Encodes @p text into a new script and plays it from its start.
    RunId playText(std::string_view text);
    /// @brief Plays @p text at exactly @p wpm with standard spacing: a drill that sets its own
    /// speed (a dit of 1.2 / WPM s, not the slider's whole-millisecond tick). The drill's
    /// script is its own: the encoder's script, tick and spacing stay the main window's, so
    /// the next play() plays what was loaded there, at its own tick.
    RunId playDrillText(std::string_view text, double wpm);
    /// @brief A new script of one character, played from its start.
    RunId playCharacter(unsigned char character);
    /// @brief Plays a script of its own (a preview); the encoder's script stays, and the
    /// next play() hands it over again, from its start.
    RunId playScript(morse::SharedScript script);
    /// @brief Play: the encoder's script, handed over if it changed since the last hand-over,
    /// at the current tick. While the same script plays, only the tick is taken.
    RunId play();
    /// @brief For a window where latency matters (the keyboard drill, sending practice):
    /// true while it is shown keeps the sound output's queue short; false when it hides. The
    /// queue may grow after a dropout again only once no such window is shown.
    void setInteractive(bool interactive);
    /// @brief For a window whose band sounds between its scripts (the pile-up): true while
    /// it wants the band on, false when it no longer does. Counted as setInteractive is.
    void holdBand(bool held);
    /// @brief Stop: pauses within one tick, silencing a sounding note; play() goes on from
    /// there.
    void stop();

    /// @brief A script made elsewhere (a loaded file) becomes the encoder's and goes to the
    /// player at once, from its first byte; a script that was playing goes on with it.
    RunId adoptScript(std::string script);
    /// @brief The encoder's script, as the player gets it: shared, never changed.
    morse::SharedScript script() const { return encoder_.shareScript(); }
    /// @brief The encoding state: the last character encoded, its code and the script.
    const morse::MorseEncoder& encoder() const { return encoder_; }

    /// @brief A station beside the operator's note: its own pitch, level, speed and fading,
    /// keyed by the output in use. 0 when every one of the output's stations is taken.
    StationId addStation(const playback::StationProfile& profile);
    /// @brief Keys @p text (the encoder's one-byte characters) on @p station, now or at
    /// @p atNs on the steady clock; a text under way there is cut first, and the new one
    /// waits a word gap after the cut. Its end is reported by stationTextEnded.
    StationTextId sendStationText(StationId station, std::string_view text, qint64 atNs = 0);
    /// @brief The station's text ends (those sent for later too).
    void stopStation(StationId station, qint64 atNs = 0);
    /// @brief From now (or @p atNs) on, mid-text too.
    void setStationPitch(StationId station, double pitchHz, qint64 atNs = 0);
    void setStationLevel(StationId station, double levelDb, qint64 atNs = 0);
    void setStationSpeed(StationId station, double wpm, qint64 atNs = 0);
    /// @brief The station goes; its text ends.
    void removeStation(StationId station);

    /// @brief For the run just reported finished (runEnded with finished true): when its last
    /// tone was heard to end at the output, on the steady clock in nanoseconds (what the
    /// output keeps queued included). 0 before any run finished.
    qint64 lastToneHeardNs() const { return lastToneHeardNs_; }

signals:
    /// @brief The tick length or the spacing changed.
    void speedChanged();
    /// @brief The player began run @p run.
    void runStarted(tonewick::session::RunId run);
    /// @brief Run @p run ended: @p finished when its end mark was reached, false when it was
    /// stopped or another script took its place.
    void runEnded(tonewick::session::RunId run, bool finished);
    /// @brief Text @p text of @p station ended at @p endNs on the steady clock (the end of
    /// its last element): @p finished when keyed whole, false when cut (Stop, a new text,
    /// the station removed, another output).
    void stationTextEnded(tonewick::session::StationId station,
                          tonewick::session::StationTextId text, bool finished, qint64 endNs);

private:
    RunId handOver(morse::SharedScript script, std::size_t replaceGapTicks);
    RunId handOver(morse::SharedScript script);
    void useSpacing();
    void reached(quint64 token);
    void runReached(RunId run);
    void playerPlaying(bool playing);
    void endCurrentRun(bool finished);

    playback::PlaybackEngine& engine_;
    morse::MorseEncoder encoder_;
    morse::SharedScript handed_;
    int tickMs_ = settings::limits::tickMs.initial;
    double farnsworthWpm_ = settings::limits::effectiveWpm.initial;

    quint64 nextToken_ = 1;
    RunId current_ = 0; ///< the run the player has taken last, as far as reported
    bool currentRunning_ = false;
    bool finishedSeen_ = false; ///< the player reported the current script's end mark
    qint64 lastToneHeardNs_ = 0;
    bool playerPlaying_ = false;
    int interactiveWindows_ = 0; ///< shown windows that asked for a short queue
    int bandHolders_ = 0;        ///< windows that want the band on
    quint64 endCheck_ = 0;       ///< the token that settles how the current run stopped
    RunId endCheckRun_ = 0;
    std::vector<quint64> endChecksSent_; ///< end checks whose tokens have not come back yet
    std::set<StationId> stations_;       ///< the stations added and not removed
    quint64 nextStationId_ = 1;
};

} // namespace tonewick::session
