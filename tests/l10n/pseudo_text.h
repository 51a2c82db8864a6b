#pragma once

#include <QString>
#include <QStringList>

namespace tonewick::test {

/// @brief The marks around every pseudo-translated text.
inline constexpr QChar kPseudoOpen{0x27E6};  // ⟦
inline constexpr QChar kPseudoClose{0x27E7}; // ⟧

/// @brief @p text between the marks, as it stands.
QString bracketed(const QString& text);

/// @brief @p text pseudo-translated: between the marks, its letters accented, some 40 % longer.
/// What the program needs intact stays as it is: placeholders (%1, %n, %L1), markup (<b>,
/// &amp;), a mnemonic's letter, file patterns and extensions (*.txt, .wav). Items parted by
/// "|" or ";;" (filter lists) are marked each on its own.
QString pseudoText(const QString& text);

/// @brief @p text with every marked part taken out (marks may nest): what reached the window
/// without the catalogue.
QString outsideMarks(const QString& text);

} // namespace tonewick::test
