#pragma once

#include "speech/spoken_answers.h"

#include <QObject>

#include <functional>
#include <string>

namespace tonewick::forms {

/// @brief A drill window's side of the drills' voice: the answer said after an item as the
/// settings ask, and what the drill does next held until the voice has ended, so that no
/// Morse sounds over it.
class DrillVoice : public QObject {
    Q_OBJECT
public:
    explicit DrillVoice(QObject* parent = nullptr) : QObject(parent) {}

    /// @brief The voice the drill speaks with; none: nothing is said.
    void setAnswers(speech::SpokenAnswers* answers);
    /// @brief Says @p said (nothing when empty), when the settings want it after an item
    /// answered so (@p missed or not), and runs @p then once the voice has ended, at once when
    /// nothing is said. While the voice speaks, @p then takes the place of what waited.
    /// Returns true when the voice speaks.
    bool afterAnswer(const std::string& said, bool missed, std::function<void()> then);
    bool isSpeaking() const { return speaking_ != 0; }
    /// @brief Drops what waited and stops the voice.
    void stop();

signals:
    /// @brief The voice was stopped from elsewhere (the main window's Stop, Morse another
    /// window started): the drill ends, as when its Morse is stopped.
    void interrupted();
    /// @brief The voice could not say or sound the answer, in the user's words.
    void problem(const QString& message);

private:
    void ended(speech::SpeechId id, bool finished);

    speech::SpokenAnswers* answers_ = nullptr;
    speech::SpeechId speaking_ = 0;
    std::function<void()> then_;
};

} // namespace tonewick::forms
