#pragma once

#include "sending/fist_report.h"

#include <QString>

class QTableWidget;

namespace tonewick::forms {

/// @brief The fist report as a small table a learner can read: speed, dah : dit, weight and
/// the element, character and word spaces, each as keyed, its ideal and how much it
/// varied; "not measured" where the try had too little. @p setWpm: the keyer's speed, the
/// speed's ideal.
void showFistTable(QTableWidget& table, const sending::FistReport& report, double setWpm);

/// @brief The same as sentences, for a screen reader.
QString fistTableText(const sending::FistReport& report, double setWpm);

} // namespace tonewick::forms
