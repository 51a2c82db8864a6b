#pragma once

#include "sending/keyer.h"

#include <QKeyEvent>

#include <optional>

namespace tonewick::forms {

/// @brief The key a keyboard key is in sending practice, as USB key adapters send them:
/// Left Ctrl the dit paddle, Right Ctrl the dah paddle (told apart by the native scan code
/// or key sym: Qt calls both Control), "[" "]" and "." "/" dit and dah; in Straight key mode,
/// Space and Left Ctrl the key. None for any other key.
std::optional<sending::KeyInput> keyboardKeyInput(const QKeyEvent& event, sending::KeyerMode mode);

} // namespace tonewick::forms
