#pragma once

#include "copy/copy_check.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <string>
#include <vector>

namespace tonewick::progress {

/// @brief A character as the record keeps it: letters in small letters (A to Z only), as
/// every file written so far holds them; 0 (nothing sent or nothing copied) stays 0.
char recordedCharacter(char character);

/// @brief The drills whose checks are recorded, by the names the record keeps.
inline const QString kLessonDrill = QStringLiteral("lesson");
inline const QString kRandomDrill = QStringLiteral("random");
inline const QString kSprintDrill = QStringLiteral("sprint");
inline const QString kRecognitionDrill = QStringLiteral("recognition");

/// @brief One check (a lesson's Check, the Random window's Verify) with every character as
/// the one copy check marked it (copy::checkCopy).
struct CheckRecord {
    QDateTime time;
    QString drill;
    int lesson = 0; ///< 0 outside the lessons, or for the learner's own characters
    double characterWpm = 0.0;
    double effectiveWpm = 0.0;
    std::vector<copy::MarkedChar> chars;
};

} // namespace tonewick::progress

Q_DECLARE_METATYPE(tonewick::progress::CheckRecord)
