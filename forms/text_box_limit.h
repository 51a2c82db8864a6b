#pragma once

class QLineEdit;

namespace tonewick::forms {

/// @brief Says so when an edit fills @p box to its most characters: a line edit keeps 32,767
/// and drops the rest of a paste without a word. Told in a box that stops nothing, over the
/// box's window, once each time the box fills.
void tellWhenFull(QLineEdit& box);

} // namespace tonewick::forms
