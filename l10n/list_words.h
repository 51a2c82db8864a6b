#pragma once

#include "course/list_file.h"

#include <QString>

namespace tonewick::l10n {

/// @brief What @p report says, in a sentence for the learner: why a list (a callsign list,
/// the word lists, the abbreviations) gives nothing to send.
QString listReportText(const course::ListReport& report);

} // namespace tonewick::l10n
