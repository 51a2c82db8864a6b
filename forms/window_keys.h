#pragma once

#include <functional>

class QLineEdit;
class QWidget;

/// @brief The keys every window shares: Escape, and the Alt+letter of a mnemonic.
namespace tonewick::forms {

/// @brief What Escape does in a window where something may run (a lesson, an attempt):
/// stops it and says so (true), or says nothing ran (false).
using StopRunning = std::function<bool()>;

/// @brief Escape in @p window stops what runs there, if anything does (@p stopRunning), and
/// otherwise closes the window.
void closeOnEscape(QWidget& window, StopRunning stopRunning = {});

/// @brief Alt+letter in @p box never types the letter: a mnemonic whose control is disabled
/// (Start while an attempt runs) would otherwise reach the box as text.
void keepMnemonicsOutOf(QLineEdit& box);

} // namespace tonewick::forms
