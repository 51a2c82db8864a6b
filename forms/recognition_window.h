#pragma once

#include "course/recognition_drill.h"
#include "export/export_job.h"
#include "forms/drill_voice.h"
#include "session/playback_session.h"

#include "ui_recognition_window.h"

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QSettings;

/// @brief The Recognition window: one character at a time from those unlocked, answered by
/// its key alone within the answer window from the end of its sound. A right key in time
/// sounds the next at once; a late or wrong one shows the character, sounds it again and
/// waits for the right key. The draw favours the characters answered worst.
class RecognitionWindow : public QWidget {
    Q_OBJECT
public:
    using Clock = std::chrono::steady_clock;

    RecognitionWindow(tonewick::session::PlaybackSession& session,
                      std::function<std::string()> unlockedCharacters,
                      std::shared_ptr<QSettings> settings, QWidget* parent = nullptr);

    const std::optional<tonewick::course::RecognitionDrill>& drill() const { return drill_; }
    bool isRunning() const { return running_; }

    /// @brief The voice that says the character after a miss (or after every answer), as the
    /// settings ask; none: nothing is said.
    void setSpokenAnswers(tonewick::speech::SpokenAnswers* answers);

    void startDrill();
    void stopDrill();
    /// @brief Asks where to write the last run's characters, then asks for it.
    void exportRun();

signals:
    /// @brief The last run's characters are to be exported to @p target, the key beside them.
    void exportRequested(const QString& target, const tonewick::exporter::ExportJob& job);
    /// @brief A character's first answer, with its reaction time.
    void answered(const tonewick::course::RecognitionAnswer& answer);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void connectControls();
    void keyTyped(const QString& text);
    void runEnded(tonewick::session::RunId run, bool finished);
    void settle(char typed, Clock::time_point at);
    void follow(tonewick::course::Next next);
    void sound();
    void windowElapsed();
    void stabilize();
    void showResult();
    static QString summaryLine(const tonewick::course::RecognitionSummary& summary);

    Ui::RecognitionWindow ui;
    tonewick::session::PlaybackSession& session_;
    std::function<std::string()> unlockedCharacters_;
    std::shared_ptr<QSettings> settings_;
    std::optional<tonewick::course::RecognitionDrill> drill_;
    bool running_ = false;
    tonewick::session::RunId soundingRun_ = 0;
    std::optional<Clock::time_point> soundEnded_;                ///< of the character asked now
    std::optional<std::pair<char, Clock::time_point>> earlyKey_; ///< typed while it sounded
    bool waitingForRightKey_ = false;
    QTimer answerTimer_;
    tonewick::forms::DrillVoice voice_;
};
