#pragma once

#include "limits/limits.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

/// @brief Instant recognition: one character at a time, answered by one key within a short
/// window from the end of the character's last element.
namespace tonewick::course {

using Milliseconds = std::chrono::milliseconds;

/// @brief The badness rules: every character starts at 50; a right answer on the first try
/// in time multiplies it by 0.9 while it is above 5; a miss adds 5, up to 95.
inline constexpr double kStartBadness = 50.0;
inline constexpr double kRightFactor = 0.9;
inline constexpr double kLowestShrinking = 5.0;
inline constexpr double kMissPenalty = 5.0;
inline constexpr double kHighestBadness = 95.0;

double badnessAfterRight(double badness);
double badnessAfterMiss(double badness);

/// @brief The answer window: 1 s at first, 0.5 to 3 s, as the settings keep it.
inline constexpr Milliseconds kDefaultAnswerWindow{settings::limits::answerWindowMs.initial};
inline constexpr Milliseconds kShortestAnswerWindow{settings::limits::answerWindowMs.low};
inline constexpr Milliseconds kLongestAnswerWindow{settings::limits::answerWindowMs.high};

/// @brief Whole milliseconds from @p soundEnded to @p key (negative for a key before it).
Milliseconds reactionTime(std::chrono::steady_clock::time_point soundEnded,
                          std::chrono::steady_clock::time_point key);

/// @brief One answer: the character sent, the key typed first (0: none in time), its
/// reaction time (none when no key came within the window) and whether it was in time.
struct RecognitionAnswer {
    char character = 0;
    char typed = 0;
    std::optional<Milliseconds> reaction;
    bool inTime = false; ///< the right key within the window
};

/// @brief What happens after an answer.
enum class Next {
    NextCharacter, ///< right in time: the next character sounds at once
    Repeat,        ///< late or wrong: the character is shown, sounds again, and waits
    Ignore,        ///< a wrong key while waiting for the right one after a miss
};

class RecognitionDrill {
public:
    RecognitionDrill(std::string characters, std::uint64_t seed,
                     Milliseconds window = kDefaultAnswerWindow);

    /// @brief Draws the next character, with probability proportional to its badness squared.
    char draw();
    char current() const { return current_; }
    /// @brief The answer to the current character: @p typed (in any case) after @p reaction
    /// from the end of its sound.
    Next answer(char typed, Milliseconds reaction);
    /// @brief No key came within the window: a miss.
    Next timedOut();

    double badness(char character) const;
    void setBadness(char character, double badness);
    const std::string& characters() const { return characters_; }
    Milliseconds window() const { return window_; }
    const std::vector<RecognitionAnswer>& answers() const { return answers_; }

private:
    Next miss(char typed, std::optional<Milliseconds> reaction);

    std::string characters_;
    std::map<char, double> badness_;
    std::mt19937_64 engine_;
    Milliseconds window_;
    char current_ = 0;
    bool firstTry_ = true;
    std::vector<RecognitionAnswer> answers_;
};

/// @brief One character's answers: the share in time and the median reaction time.
struct RecognitionSummary {
    char character = 0;
    int answers = 0;
    int inTime = 0;
    std::optional<Milliseconds> medianReaction; ///< of the answers with a key
    double inTimePercent() const { return answers == 0 ? 0.0 : 100.0 * inTime / answers; }
};

/// @brief Every character answered, slowest median first (those never keyed before all).
std::vector<RecognitionSummary> summarize(const std::vector<RecognitionAnswer>& answers);

/// @brief The median of @p times (the mean of the middle two for an even count).
std::optional<Milliseconds> medianOf(std::vector<Milliseconds> times);

} // namespace tonewick::course
