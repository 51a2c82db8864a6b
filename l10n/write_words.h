#pragma once

#include <QString>

namespace tonewick::l10n {

/// @brief @p systemError of a write (storage::writeProblem) as words for the middle of a
/// sentence: "the disk is full", "the disk is read-only", "permission to write there is
/// denied", "the file would grow past the largest size allowed"; any other code as the system
/// says it, in small letters.
QString writeProblemText(int systemError);

/// @brief The system's own words for @p systemError, for the middle of a sentence.
QString systemErrorText(int systemError);

} // namespace tonewick::l10n
