#pragma once

class QWidget;

namespace tonewick::forms {

/// @brief Gives @p widget the font its window description names, at @p pixelHeight pixels,
/// with look-alike families to fall back on where the named family is not installed.
///
/// Window descriptions store a font's family and a point size only; the windows were drawn
/// with pixel heights, which this restores.
void applyDesignFont(QWidget& widget, int pixelHeight);

} // namespace tonewick::forms
