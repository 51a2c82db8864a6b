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

/// @brief The same for the two Control keys alone, where the other keys type (the pile-up's
/// fields): Left Ctrl the dit paddle or the straight key, Right Ctrl the dah paddle.
std::optional<sending::KeyInput> controlKeyInput(const QKeyEvent& event, sending::KeyerMode mode);

} // namespace tonewick::forms
