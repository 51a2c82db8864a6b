#pragma once

#include "copy/copy_check.h"
#include "course/group_generator.h"
#include "course/lesson_progress_store.h"
#include "course/lesson_run.h"
#include "export/export_job.h"
#include "session/playback_session.h"
#include "speech/spoken_answers.h"

#include "ui_lessons_window.h"

#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tonewick::forms {
class SpokenGroups;
}

/// @brief The Lessons window: a Koch course. The learner picks a lesson (or types their own
/// characters), sees and hears what the lesson opens, then a timed run of random groups
/// through the playback session, types
/// the copy and checks it; a lesson copied at 90 % or better unlocks the next. Progress goes
/// to a LessonProgressStore.
class LessonsWindow : public QWidget {
    Q_OBJECT
public:
    using WeightsProvider =
        std::function<tonewick::course::CharacterWeights(const std::string& characters)>;

    /// @brief Keeps the progress in @p store until another store is set; the highest
    /// unlocked lesson is chosen.
    LessonsWindow(tonewick::session::PlaybackSession& session,
                  std::shared_ptr<tonewick::course::LessonProgressStore> store,
                  QWidget* parent = nullptr);
    ~LessonsWindow() override;

    /// @brief How a run's characters are weighted; by default a lesson's new character comes
    /// up twice as often as each of the others.
    void setWeightsProvider(WeightsProvider provider);
    /// @brief Where the progress is kept and read; the lesson list follows it at once, and
    /// its highest unlocked lesson is chosen.
    void setProgressStore(std::shared_ptr<tonewick::course::LessonProgressStore> store);
    tonewick::course::LessonProgressStore& progressStore() const { return *store_; }

    /// @brief The lesson chosen: 1 to 40, 0 for "Your own characters".
    int chosenLesson() const;
    /// @brief The run last drawn, if any.
    const std::optional<tonewick::course::LessonRun>& run() const { return run_; }
    /// @brief The speed read-out: both speeds and the tick, as the session has them now.
    QString speedReadout() const;

    /// @brief The voice that says each group after it during a run (always), or the groups
    /// missed after a check (after a miss only), as the settings ask; none: nothing is said.
    void setSpokenAnswers(tonewick::speech::SpokenAnswers* answers);

    /// @brief How long a minute of a run lasts; tests shorten it.
    void setMinuteLength(std::chrono::milliseconds minute) { minute_ = minute; }

    void startRun();
    void stopPlaying();
    void replayRun();
    void replayGroup(int groupIndex);
    void checkCopy();
    /// @brief Asks where to write the last run, then asks for it (exportRequested).
    void exportRun();

signals:
    /// @brief The last run is to be exported to @p target, its answer key beside it.
    void exportRequested(const QString& target, const tonewick::exporter::ExportJob& job);
    /// @brief After every Check: the copy checked against what was sent, the lesson (0 for
    /// the learner's own characters) and the speeds of the run.
    void copyChecked(const tonewick::copy::CopyCheck& check, int lesson, double characterWpm,
                     double effectiveWpm);

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class Playing { Nothing, Introduction, Run, Replay };

    void fillChoices();
    void connectControls();
    void connectSession();
    void refreshLessonList();
    void chooseLesson(int lesson);
    void showNewCharacters();
    void refreshSpeed();
    void stabilize();
    std::string chosenCharacters() const;
    tonewick::course::GroupLength chosenGroupLength() const;
    double chosenSeconds() const;
    void play(const std::string& text, Playing what);
    void runEnded(tonewick::session::RunId run, bool finished);
    void introductionEnded(bool finished);
    void playingEnded(bool finished);
    void showCheck(const tonewick::copy::CopyCheck& check, const std::string& sent);
    bool speaksEachGroup() const;
    void playGroups();
    void spokenGroupsEnded(bool complete);
    void sayMissedGroups(const tonewick::copy::CopyCheck& check, const std::string& sent);
    QString verdict(const tonewick::copy::CopyCheck& check, bool unlocked) const;

    Ui::LessonsWindow ui;
    tonewick::session::PlaybackSession& session_;
    std::shared_ptr<tonewick::course::LessonProgressStore> store_;
    WeightsProvider weightsProvider_;
    std::optional<tonewick::course::LessonRun> run_;
    Playing playing_ = Playing::Nothing;
    tonewick::session::RunId playingRun_ = 0;
    std::chrono::steady_clock::time_point playStartedAt_;
    std::chrono::milliseconds minute_{60'000};
    QString resultDescription_;
    tonewick::speech::SpokenAnswers* answers_ = nullptr;
    tonewick::forms::SpokenGroups* spokenGroups_ = nullptr;
};
