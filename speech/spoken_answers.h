#pragma once

#include "settings/user_settings.h"
#include "speech/speech_player.h"

#include <QFutureWatcher>
#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tonewick::session {
class PlaybackSession;
}

namespace tonewick::speech {

/// @brief Names one answer handed to the voice, told apart from every other.
using SpeechId = quint64;

/// @brief The drills' voice: says the answer after an item when the user's settings ask for
/// it (after a miss only, or always), rendered by espeak-ng on a worker and heard through a
/// speech output of its own, whatever MIDI output the Morse goes to. Lives on the GUI thread
/// and never waits: the answer's end comes as ended(). Morse that starts elsewhere while the
/// voice speaks stops the voice, so that nothing sounds over it.
class SpokenAnswers : public QObject {
    Q_OBJECT
public:
    using Preferences = std::function<settings::SpeechPreferences()>;

    /// @brief @p preferences: the user's speech settings, asked before each answer;
    /// @p dataFolders: where the abbreviations' meanings are; @p output: where the voice is
    /// heard (none: the sound server's, made when first needed).
    SpokenAnswers(session::PlaybackSession& session, Preferences preferences,
                  std::vector<std::string> dataFolders, std::unique_ptr<SpeechOutput> output = {},
                  QObject* parent = nullptr);
    ~SpokenAnswers() override;

    /// @brief Whether an item answered so (@p missed or not) is to be said.
    bool wants(bool missed) const;
    /// @brief Says @p item (the encoder's one-byte text, spelled or said as the settings ask)
    /// when the settings want it after an item answered so; 0 when nothing is said, else the
    /// answer's id, whose ended() follows.
    SpeechId sayAfter(std::string_view item, bool missed);
    /// @brief Stops answer @p id, if it is the one speaking; its ended() comes at once.
    void stop(SpeechId id);
    /// @brief The answer speaking now; 0 for none.
    SpeechId speaking() const { return current_; }

signals:
    /// @brief Answer @p id has ended: @p finished when it was heard to its end (or could not
    /// be heard at all, which problem() says), false when it was stopped.
    void ended(tonewick::speech::SpeechId id, bool finished);
    /// @brief The voice could not say or sound an answer, in the user's words.
    void problem(const QString& message);

private:
    void spoken(SpeechId id);
    void played(SpeechId id, PlayOutcome outcome, const QString& problem);
    void finish(SpeechId id, bool finished);
    SpeechOutput& output();

    Preferences preferences_;
    std::vector<std::string> dataFolders_;
    std::unique_ptr<SpeechOutput> output_;
    QFutureWatcher<SpeechResult> rendering_;
    SpeechId next_ = 0;
    SpeechId current_ = 0;
    SpeechId rendered_ = 0; ///< the answer the worker speaks for
};

} // namespace tonewick::speech
