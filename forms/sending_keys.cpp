#include "forms/sending_keys.h"

namespace tonewick::forms {

namespace {

// X11's key codes and key syms of the two Control keys.
constexpr quint32 kLeftControlScanCode = 37;
constexpr quint32 kRightControlScanCode = 105;
constexpr quint32 kLeftControlKeySym = 0xffe3;
constexpr quint32 kRightControlKeySym = 0xffe4;

bool isRightControl(const QKeyEvent& event) {
    return event.nativeScanCode() == kRightControlScanCode ||
           event.nativeVirtualKey() == kRightControlKeySym;
}

bool isLeftControl(const QKeyEvent& event) {
    return event.nativeScanCode() == kLeftControlScanCode ||
           event.nativeVirtualKey() == kLeftControlKeySym;
}

} // namespace

std::optional<sending::KeyInput> controlKeyInput(const QKeyEvent& event, sending::KeyerMode mode) {
    using sending::KeyInput;
    const bool straight = mode == sending::KeyerMode::StraightKey;
    if (event.key() != Qt::Key_Control) {
        return std::nullopt;
    }
    if (isRightControl(event)) {
        return straight ? std::nullopt : std::optional(KeyInput::Dah);
    }
    if (isLeftControl(event)) {
        return straight ? KeyInput::StraightKey : KeyInput::Dit;
    }
    return std::nullopt;
}

std::optional<sending::KeyInput> keyboardKeyInput(const QKeyEvent& event, sending::KeyerMode mode) {
    using sending::KeyInput;
    const bool straight = mode == sending::KeyerMode::StraightKey;
    switch (event.key()) {
    case Qt::Key_Control:
        return controlKeyInput(event, mode);
    case Qt::Key_Space:
        return straight ? std::optional(KeyInput::StraightKey) : std::nullopt;
    case Qt::Key_BracketLeft:
    case Qt::Key_Period:
        return straight ? std::nullopt : std::optional(KeyInput::Dit);
    case Qt::Key_BracketRight:
    case Qt::Key_Slash:
        return straight ? std::nullopt : std::optional(KeyInput::Dah);
    default:
        return std::nullopt;
    }
}

} // namespace tonewick::forms
