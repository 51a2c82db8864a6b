#pragma once

#include "morse/spacing.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tonewick::course {

/// @brief One run of a lesson: the groups drawn, the speed they were sent at, and how much
/// of the run was heard (all of it, unless it was stopped).
class LessonRun {
public:
    /// @brief @p lesson: 1 to 40, or 0 for the learner's own characters.
    LessonRun(int lesson, std::vector<std::string> groups, int tickMs,
              const morse::GapSpacing& spacing);

    int lesson() const { return lesson_; }
    const std::vector<std::string>& groups() const { return groups_; }
    /// @brief Every group, one word space between two.
    const std::string& text() const { return text_; }
    int tickMs() const { return tickMs_; }
    /// @brief The Farnsworth gaps the run was sent with.
    const morse::GapSpacing& spacing() const { return spacing_; }
    double characterWpm() const;
    double effectiveWpm() const;

    /// @brief The run was stopped after @p elapsedMs of playing: only the groups whose first
    /// tone had started by then were sent.
    void stopAfter(double elapsedMs);
    /// @brief The run played to its end.
    void finish() { heardGroups_ = groups_.size(); }
    /// @brief How many groups were sent (all of them until a stop says otherwise).
    std::size_t heardGroups() const { return heardGroups_; }
    bool isComplete() const { return heardGroups_ == groups_.size(); }
    /// @brief The groups that were sent, one word space between two.
    std::string heardText() const;

    /// @brief The tick at which group @p index starts to sound, counting the player's silent
    /// first tick; the run's length in ticks for index groups().size().
    std::size_t startTick(std::size_t index) const;

private:
    int lesson_;
    std::vector<std::string> groups_;
    std::string text_;
    int tickMs_;
    morse::GapSpacing spacing_;
    std::size_t heardGroups_;
};

} // namespace tonewick::course
