#pragma once

#include "copy/copy_check.h"
#include "course/sprint_attempt.h"
#include "export/export_job.h"
#include "forms/file_load_progress.h"
#include "loading/file_loader.h"
#include "forms/drill_voice.h"
#include "session/playback_session.h"

#include "ui_sprint_window.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

class QSettings;

/// @brief Where the sprint's items come from: the folders of the program's data and of the
/// word lists, and the characters the learner has unlocked.
struct SprintSources {
    std::vector<std::string> dataFolders;
    std::string wordFolder;
    std::function<std::string()> unlockedCharacters;
    /// @brief Sends what follows this many semitones from the chosen pitch (0: the chosen one).
    std::function<void(int semitones)> shiftPitch;
};

/// @brief The Sprint window: 50 callsigns, words or abbreviations, each sent once at a speed
/// that rises with every exact answer and falls with every other. Enter answers, F6 replays,
/// Escape ends the attempt. Items play through the playback session.
class SprintWindow : public QWidget {
    Q_OBJECT
public:
    SprintWindow(tonewick::session::PlaybackSession& session, SprintSources sources,
                 std::shared_ptr<QSettings> settings, QWidget* parent = nullptr);
    ~SprintWindow() override;

    tonewick::course::SprintKind chosenKind() const;
    void chooseKind(tonewick::course::SprintKind kind);
    /// @brief The callsign list to read (as "List file..." chooses it).
    void setListFile(const QString& path);
    const std::optional<tonewick::course::SprintAttempt>& attempt() const { return attempt_; }
    /// @brief The best attempts of @p kind (a record's kind name), most points first, as text.
    void showBestAttempts(const QString& kind, const QStringList& lines);

    /// @brief The voice that says the item after a miss (or after every answer), as the
    /// settings ask; none: nothing is said.
    void setSpokenAnswers(tonewick::speech::SpokenAnswers* answers);

    void startAttempt();
    void replayItem();
    void endAttempt();
    /// @brief Asks where to write the last attempt's items, then asks for it.
    void exportAttempt();

signals:
    /// @brief The last attempt's items are to be exported to @p target, the key beside them.
    void exportRequested(const QString& target, const tonewick::exporter::ExportJob& job);
    /// @brief After every answer: the item checked as every drill checks a copy, at its speed.
    void itemAnswered(const tonewick::copy::CopyCheck& check, double wpm);
    /// @brief An attempt ended (every item answered, or Escape).
    void attemptEnded(const tonewick::course::SprintAttempt& attempt,
                      tonewick::course::SprintKind kind);
    /// @brief The best attempts of @p kind are wanted (showBestAttempts() answers).
    void bestAttemptsWanted(const QString& kind);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void connectControls();
    void connectItemReader();
    void chooseListFile();
    void answer();
    void afterAnswer(const std::string& sent, bool missed, std::function<void()> then);
    void begin(std::vector<std::string> items);
    void tellReadProblem(const QString& message);
    void playCurrent();
    void drawPitch();
    void stabilize();
    void showStatus();
    void showResult();
    QString totalText() const;
    QString answeredTable() const;
    void rememberChoices() const;
    void followSessionSpeed();

    Ui::SprintWindow ui;
    tonewick::session::PlaybackSession& session_;
    SprintSources sources_;
    std::shared_ptr<QSettings> settings_;
    QString listFile_;
    std::optional<tonewick::course::SprintAttempt> attempt_;
    tonewick::course::SprintKind attemptKind_ = tonewick::course::SprintKind::GeneratedCalls;
    bool running_ = false;
    bool speedChosen_ = false; ///< the learner set the start speed, so it no longer follows
    bool followingSession_ = false;
    /// @brief Reads an attempt's items on a worker, as File > Open reads a file: a list file
    /// of any size, with progress and Cancel; the window's end cancels it.
    tonewick::loading::FileLoader itemReader_;
    tonewick::forms::FileLoadProgress itemProgress_;
    std::mt19937_64 pitchDraw_;
    int pitchShift_ = 0; ///< of the current item, kept for its replays
    QString bestKind_;
    QStringList bestLines_;
    tonewick::forms::DrillVoice voice_;
};
