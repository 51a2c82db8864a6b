#pragma once

#include <QString>

namespace tonewick::exporter {

/// @brief The file an export's answer key goes to: beside @p target, named after it with
/// "-key.txt" in place of its extension ("lesson.wav" gives "lesson-key.txt").
QString answerKeyPath(const QString& target);

/// @brief Writes @p text (UTF-8) as the answer key of @p target, whole or not at all. Throws
/// ExportError.
void writeAnswerKey(const QString& target, const QString& text);

} // namespace tonewick::exporter
