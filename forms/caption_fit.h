#pragma once

class QLabel;
class QWidget;

namespace tonewick::forms {

/// @brief Makes every caption of @p window show whole in the font at hand, keeping the
/// designed places: each label, button, check box and radio button grows to the right to
/// its text, each group box to hold what it holds, and the window to hold them all. Nothing
/// shrinks. Windows are drawn with fonts a machine may not have; a wider look-alike would
/// otherwise cut their texts.
void fitCaptions(QWidget& window);

/// @brief Grows @p label to the right to its text; for texts set while the program runs.
void growToText(QLabel& label);

} // namespace tonewick::forms
