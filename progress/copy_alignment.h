#pragma once

#include "progress/check_record.h"

#include <string_view>
#include <vector>

namespace tonewick::progress {

/// @brief Lines up what was copied with what was sent, so that one character left out or
/// put in doesn't turn every later character into a confusion: the alignment with the
/// fewest changes (a character copied as another, missed, or extra). Letter case is folded,
/// as Morse code has none. Ties prefer a character copied as another.
std::vector<CheckedChar> alignCopy(std::string_view sent, std::string_view copied);

} // namespace tonewick::progress
