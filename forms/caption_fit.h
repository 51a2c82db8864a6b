#pragma once

class QLabel;
class QWidget;

namespace tonewick::forms {

/// @brief Makes every caption of @p window show whole in the font at hand: each label,
/// button, check box and radio button grows to the right to its text, each group box to
/// hold what it holds, and the window to hold them all. A control a grown neighbour would
/// cover moves along its row; everything else keeps its designed place, and nothing shrinks.
/// Windows are drawn with fonts a machine may not have, and longer languages than English;
/// either would otherwise cut their texts. Called again when a text changes, it fits from the
/// design again.
void fitCaptions(QWidget& window);

/// @brief Grows @p label to the right to its text; for texts set while the program runs.
void growToText(QLabel& label);

} // namespace tonewick::forms
