#include "course/koch_course.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using namespace tonewick::course;

TEST(KochCourse, LessonsAddOneCharacterEach) {
    const struct {
        int lesson;
        std::string characters;
        std::string introduced;
        std::string introduction;
    } lessons[] = {
        {1, "KM", "KM", "K K K M M M "},
        {2, "KMU", "U", "U U U "},
        {13, "KMURESNAPTLWI.", ".", ". . . "},
        {16, "KMURESNAPTLWI.JZ=", "=", "= = = "},
        {40, "KMURESNAPTLWI.JZ=FOY,VG5/Q92H38B?47C1D60X", "X", "X X X "},
    };
    for (const auto& expected : lessons) {
        SCOPED_TRACE(expected.lesson);
        EXPECT_EQ(lessonCharacters(expected.lesson), expected.characters);
        EXPECT_EQ(newCharacters(expected.lesson), expected.introduced);
        EXPECT_EQ(introductionText(expected.lesson), expected.introduction);
        EXPECT_EQ(newCharacter(expected.lesson), expected.characters.back());
        EXPECT_EQ(lessonOf(expected.characters), expected.lesson);
    }
}

TEST(KochCourse, NoLessonOutsideTheCourse) {
    for (const int lesson : {0, -1, 41}) {
        SCOPED_TRACE(lesson);
        EXPECT_THROW(lessonCharacters(lesson), std::out_of_range);
        EXPECT_THROW(newCharacter(lesson), std::out_of_range);
        EXPECT_THROW(introductionText(lesson), std::out_of_range);
    }
    for (const char* characters :
         {"", "K", "MK", "KMX", "KMURESNAPTLWI.JZ=FOY,VG5/Q92H38B?47C1D60XK"}) {
        EXPECT_EQ(lessonOf(characters), 0) << characters;
    }
}

TEST(KochCourse, OwnCharactersAreCapitalsWithACodeEachOnce) {
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"abc", "ABC"},
        {"a A b", "AB"},
        {"KM, 5?", "KM,5?"},
        {"#%&\t\n", ""},
        // Small and capital N with tilde are one character; e with acute has no code.
        {"\xf1\xd1\xe9", "\xd1"},
        {"", ""},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(ownCharacters(expected.typed), expected.kept) << expected.typed;
    }
}

} // namespace
