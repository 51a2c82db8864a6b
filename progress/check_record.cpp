#include "progress/check_record.h"

#include "copy/capital.h"

namespace tonewick::progress {

char recordedCharacter(char character) {
    return copy::toSmall(character);
}

QDateTime recordTime() {
    return QDateTime::currentDateTimeUtc();
}

} // namespace tonewick::progress
