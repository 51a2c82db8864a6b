#pragma once

#include "session/playback_session.h"
#include "speech/spoken_answers.h"

#include <QObject>

#include <string>
#include <vector>

namespace tonewick::forms {

/// @brief Groups played one at a time through the playback session, each followed by its
/// answer said when the settings ask for it, the next group only once the voice has ended:
/// the Lessons window's run with its answers, and its missed groups after a check.
class SpokenGroups : public QObject {
    Q_OBJECT
public:
    explicit SpokenGroups(session::PlaybackSession& session, QObject* parent = nullptr);

    void setAnswers(speech::SpokenAnswers* answers);
    /// @brief Plays @p groups (the encoder's text) from the first; each is said after it as
    /// after an item answered so (@p missed or not).
    void start(std::vector<std::string> groups, bool missed);
    /// @brief Ends at once, the Morse and the voice with it; finished(false) comes before it
    /// returns.
    void stop();
    bool isActive() const { return active_; }
    /// @brief How many groups have begun to sound.
    std::size_t begun() const { return next_; }

signals:
    /// @brief Every group was played and said (@p complete), or something ended them first.
    void finished(bool complete);

private:
    void playNext();
    void runEnded(session::RunId run, bool finished);
    void voiceEnded(speech::SpeechId id, bool finished);
    void end(bool complete);

    session::PlaybackSession& session_;
    speech::SpokenAnswers* answers_ = nullptr;
    std::vector<std::string> groups_;
    bool missed_ = false;
    bool active_ = false;
    std::size_t next_ = 0;
    session::RunId run_ = 0;
    speech::SpeechId speaking_ = 0;
};

} // namespace tonewick::forms
