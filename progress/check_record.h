#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <string>
#include <vector>

namespace tonewick::progress {

/// @brief How one character of a check came out.
enum class CheckMark { Right = 0, Wrong = 1, Missed = 2, Extra = 3 };

/// @brief One character of a check: what was sent and what was copied. @c sent is 0 for an
/// extra character, @c copied is 0 for a missed one.
struct CheckedChar {
    char sent = 0;
    char copied = 0;
    CheckMark mark = CheckMark::Right;

    bool operator==(const CheckedChar&) const = default;
};

/// @brief The drills whose checks are recorded, by the names the record keeps.
inline const QString kLessonDrill = QStringLiteral("lesson");
inline const QString kRandomDrill = QStringLiteral("random");

/// @brief One check (a lesson's Check, the Random window's Verify) with every character.
struct CheckRecord {
    QDateTime time;
    QString drill;
    int lesson = 0; ///< 0 outside the lessons, or for the learner's own characters
    double characterWpm = 0.0;
    double effectiveWpm = 0.0;
    std::vector<CheckedChar> chars;
};

} // namespace tonewick::progress

Q_DECLARE_METATYPE(tonewick::progress::CheckRecord)
