#pragma once

#include "keying/key_adapters.h"
#include "playback/live_keyer.h"
#include "sending/fist_report.h"
#include "sending/morse_decoder.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace tonewick::playback {
class PlaybackEngine;
}

namespace tonewick::keying {

class AdapterThread;
struct AdaptersOpened;

/// @brief One character the operator sent, as it was read, with its time on the steady
/// clock: from its first mark's start to its last mark's end. A word space runs from the
/// end of the character before it to the moment its gap was long enough; '*' is a pattern
/// that is no character.
struct SentCharacter {
    QChar character;
    sending::Time start{};
    sending::Time end{};
};

/// @brief A MIDI source a key adapter may be, as a window offers it.
struct MidiInputChoice {
    QString id;    ///< "API|port", as the settings keep it
    QString label; ///< "port (API)"
};

/// @brief The operator's one ear. It owns the decoder and the fist measure of what the
/// operator keys, whichever window is open or none. Key events come from the keyboard
/// (keyInput(), called by the window that has the focus), and from the key adapters' MIDI
/// inputs, whose threads hand them straight to the player on the playback thread; the
/// keyed tone's edges come back from the player, and every subscriber hears what was sent
/// through the signals. It lives on the GUI thread and never waits: the inputs are listed,
/// opened and closed on a thread of their own.
///
/// One stretch is heard at a time: startListening() begins it (a fresh decoder at the
/// keyer's speed), stopListening() ends it; what it read stays until the next one.
class KeyingService : public QObject {
    Q_OBJECT
public:
    explicit KeyingService(playback::PlaybackEngine& engine, QObject* parent = nullptr);
    ~KeyingService() override;

    /// @brief The key listens with @p keyer (mode, speed, paddles): a new stretch.
    void startListening(const playback::KeyerSettings& keyer);
    /// @brief The key stops listening: every key released, the last character read however
    /// short its gap.
    void stopListening();
    bool listening() const { return listening_; }

    /// @brief A keyboard key acting as key or paddle, made at @p time.
    void keyInput(sending::KeyInput input, bool pressed, sending::Time time);

    /// @brief The MIDI source keyed from ("API|port"; empty: only "Tonewick:midi_in").
    void setMidiInput(const QString& id);
    QString midiInput() const { return midiInput_; }
    /// @brief While one user or more wants them (true for each, false when it no longer
    /// does), the MIDI inputs are open: opened and listed on the adapters' thread, reported
    /// by midiInputsLooking() and midiInputsFound().
    void useMidiInputs(bool inUse);

    /// @brief How long the key stays up after a character before the over counts as ended;
    /// zero (the default): two word gaps at the speed read.
    void setOverPause(sending::Time pause) { overPause_ = pause; }

    /// @brief What the stretch has read so far, and each character with its time.
    QString text() const { return text_; }
    const std::vector<SentCharacter>& characters() const { return characters_; }
    /// @brief The fist measures of the stretch, or of its marks keyed from @p from until
    /// before @p to.
    sending::FistReport fistReport() const;
    sending::FistReport fistReport(sending::Time from, sending::Time to) const;
    /// @brief The stretch's decoder (its marks); none before the first stretch.
    const sending::MorseDecoder* decoder() const { return decoder_ ? &*decoder_ : nullptr; }

signals:
    /// @brief The keyed tone went down or up at @p timeNs on the steady clock.
    void keyed(bool down, qint64 timeNs);
    /// @brief Characters read since the last report, in order; the text grows by them.
    void charactersSent(const QString& fresh);
    void characterSent(const tonewick::keying::SentCharacter& character);
    /// @brief The key has stayed up for the over pause after the last character.
    void overEnded(qint64 lastReleaseNs);
    /// @brief The MIDI inputs are being looked for (a slow JACK server may take a while).
    void midiInputsLooking();
    /// @brief The sources found; @p jackPort: the full name of "Tonewick:midi_in", empty
    /// when it could not open (no JACK server); @p error: the chosen source could not be
    /// opened.
    void midiInputsFound(const QList<tonewick::keying::MidiInputChoice>& sources,
                         const QString& jackPort, const QString& error);

private:
    void edge(bool down, qint64 timeNs);
    void poll();
    void report(const std::string& fresh);
    void openMidiInputs();
    void opened(const AdaptersOpened& found);

    playback::PlaybackEngine& engine_;
    std::unique_ptr<AdapterThread> adapters_;
    QTimer poll_;
    bool listening_ = false;
    std::optional<sending::MorseDecoder> decoder_;
    QString text_;
    std::vector<SentCharacter> characters_;
    sending::Time overPause_{};
    bool overReported_ = true;
    bool keyDown_ = false;
    QString midiInput_;
    int midiUsers_ = 0;
    quint64 generation_ = 0; ///< of the adapters' last open or close
};

} // namespace tonewick::keying

Q_DECLARE_METATYPE(tonewick::keying::SentCharacter)
Q_DECLARE_METATYPE(tonewick::keying::MidiInputChoice)
