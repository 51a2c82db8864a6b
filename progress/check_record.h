#pragma once

#include "copy/copy_check.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace tonewick::progress {

/// @brief A character as the record keeps it: letters in small letters (copy::toSmall, the
/// one letter-case rule), as every file holds them; 0 (nothing sent or nothing copied)
/// stays 0.
char recordedCharacter(char character);

/// @brief The time every record is stamped with: now, as an instant (UTC). The record finds
/// each check's local day from it when it stores the check.
QDateTime recordTime();

/// @brief The drills whose checks are recorded, by the names the record keeps.
inline const QString kLessonDrill = QStringLiteral("lesson");
inline const QString kRandomDrill = QStringLiteral("random");
inline const QString kSendingDrill = QStringLiteral("sending");
inline const QString kSprintDrill = QStringLiteral("sprint");
inline const QString kRecognitionDrill = QStringLiteral("recognition");

/// @brief How a sending check was keyed: speed, dah : dit ratio, weight, the spaces in dits,
/// the coefficient of variation of each kind of mark and space, and the fist's score.
struct FistMeasures {
    double wpm = 0.0;
    double dahRatio = 0.0;
    double weight = 0.0;
    double elementGap = 0.0;
    double characterGap = 0.0;
    double wordGap = 0.0;
    double ditVariation = 0.0;
    double dahVariation = 0.0;
    double elementGapVariation = 0.0;
    double characterGapVariation = 0.0;
    double wordGapVariation = 0.0;
    int score = 0;
};

/// @brief One check (a lesson's Check, the Random window's Verify) with every character as
/// the one copy check marked it (copy::checkCopy).
struct CheckRecord {
    QDateTime time;
    QString drill;
    int lesson = 0; ///< 0 outside the lessons, or for the learner's own characters
    double characterWpm = 0.0;
    double effectiveWpm = 0.0;
    std::vector<copy::MarkedChar> chars;
    std::optional<FistMeasures> fist; ///< sending checks only
};

} // namespace tonewick::progress

Q_DECLARE_METATYPE(tonewick::progress::CheckRecord)
