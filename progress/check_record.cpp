#include "progress/check_record.h"

namespace tonewick::progress {

char recordedCharacter(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                                : character;
}

} // namespace tonewick::progress
