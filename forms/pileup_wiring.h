#pragma once

class PileUpWindow;

namespace tonewick::progress {
class ProgressService;
}

namespace tonewick::forms {

/// @brief Each run of the Pile-up window goes into the record (its score and the check of the
/// calls it logged, so calls copied wrong count among the confusions); the window's best runs
/// of a contest come from it.
void connectPileUpRecord(PileUpWindow& window, progress::ProgressService& service);

} // namespace tonewick::forms
