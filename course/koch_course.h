#pragma once

#include "course/lesson_count.h"

#include <string>
#include <string_view>

/// @brief The Koch course: the order in which the characters are learnt, one more per lesson,
/// always at full character speed.
namespace tonewick::course {

/// @brief The characters in the order they are learnt.
inline constexpr std::string_view kKochOrder = "KMURESNAPTLWI.JZ=FOY,VG5/Q92H38B?47C1D60X";
static_assert(kKochOrder.size() == kLessonCount + 1);

/// @brief The characters of @p lesson: the first lesson + 1 of kKochOrder.
/// @throws std::out_of_range when @p lesson is not 1 to kLessonCount.
std::string lessonCharacters(int lesson);

/// @brief The character @p lesson adds to the one before (lesson 1: "M", which it learns
/// together with "K"). @throws std::out_of_range as lessonCharacters.
char newCharacter(int lesson);

/// @brief The characters @p lesson introduces: both "K" and "M" in lesson 1, else its new
/// character alone. @throws std::out_of_range as lessonCharacters.
std::string newCharacters(int lesson);

/// @brief How @p lesson teaches what it opens before its groups: each of its new characters
/// alone three times, a word space after each. @throws std::out_of_range as lessonCharacters.
std::string introductionText(int lesson);

/// @brief The lesson whose characters are exactly @p characters, or 0 when no lesson has them.
int lessonOf(std::string_view characters);

/// @brief A character set the learner typed, as the course uses it: capitals, each character
/// once in the order first typed, and only characters that have a Morse code (blanks and
/// everything else dropped).
std::string ownCharacters(std::string_view typed);

} // namespace tonewick::course
