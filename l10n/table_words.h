#pragma once

#include "callsigns/table_text.h"
#include "pileup/cabrillo.h"

#include <QString>

namespace tonewick::l10n {

/// @brief A table file not found or a row of it left out, said with its place:
/// "prefixes.txt, line 3: a country row has 7 cells".
QString rowProblemText(const callsigns::RowProblem& problem);

/// @brief Why the Cabrillo log @p path gave no stations, in a sentence; empty for none.
QString cabrilloProblemText(pileup::CabrilloProblem problem, const QString& path);

} // namespace tonewick::l10n
