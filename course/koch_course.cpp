#include "course/koch_course.h"

#include "copy/capital.h"
#include "morse/morse_table.h"

#include <cstring>
#include <stdexcept>

namespace tonewick::course {

namespace {

void checkLesson(int lesson) {
    if (!isLesson(lesson)) {
        throw std::out_of_range("There is no lesson " + std::to_string(lesson) + ".");
    }
}

bool hasCode(unsigned char character) {
    const char* code = morse::codeFor(character);
    return std::strcmp(code, morse::kNoCode) != 0 && std::strcmp(code, morse::kWordSpaceCode) != 0;
}

} // namespace

std::string lessonCharacters(int lesson) {
    checkLesson(lesson);
    return std::string(kKochOrder.substr(0, static_cast<std::size_t>(lesson) + 1));
}

char newCharacter(int lesson) {
    checkLesson(lesson);
    return kKochOrder[static_cast<std::size_t>(lesson)];
}

std::string newCharacters(int lesson) {
    checkLesson(lesson);
    return lesson == 1 ? lessonCharacters(1) : std::string(1, newCharacter(lesson));
}

std::string introductionText(int lesson) {
    constexpr int kTimesEach = 3;
    std::string text;
    for (const char character : newCharacters(lesson)) {
        for (int i = 0; i < kTimesEach; ++i) {
            text += character;
            text += ' ';
        }
    }
    return text;
}

int lessonOf(std::string_view characters) {
    if (characters.size() < 2 || characters.size() > kKochOrder.size() ||
        kKochOrder.substr(0, characters.size()) != characters) {
        return 0;
    }
    return static_cast<int>(characters.size()) - 1;
}

std::string ownCharacters(std::string_view typed) {
    std::string characters;
    for (const char typedCharacter : typed) {
        const char character = copy::toCapital(typedCharacter);
        if (hasCode(static_cast<unsigned char>(character)) &&
            characters.find(character) == std::string::npos) {
            characters.push_back(character);
        }
    }
    return characters;
}

} // namespace tonewick::course
