#pragma once

class QWidget;
class TForm4;

namespace tonewick::progress {
class ProgressService;
}

namespace tonewick::forms {

/// @brief Connects the drills to the record: each check goes into it, weighted draws ask it
/// for error rates, and when there is no record the learner is told once, in a box that
/// doesn't stop anything, with @p messageParent as its parent.
void connectProgress(TForm4& form4, progress::ProgressService& service, QWidget* messageParent);

} // namespace tonewick::forms
