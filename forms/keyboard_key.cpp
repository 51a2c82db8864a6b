#include "forms/keyboard_key.h"

#include "forms/sending_keys.h"
#include "keying/keying_service.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tonewick::forms {

KeyboardKey::KeyboardKey(QWidget& window, keying::KeyingService& keying,
                         std::function<sending::KeyerMode()> mode,
                         std::function<bool(const QWidget&)> keysIn)
    : QObject(&window), window_(window), keying_(keying), mode_(std::move(mode)),
      keysIn_(std::move(keysIn)) {}

KeyboardKey::~KeyboardKey() {
    qApp->removeEventFilter(this);
}

void KeyboardKey::start() {
    held_.clear();
    listening_ = true;
    qApp->installEventFilter(this);
}

void KeyboardKey::stop() {
    listening_ = false;
    held_.clear();
    qApp->removeEventFilter(this);
}

void KeyboardKey::releaseHeld() {
    const auto now = sending::steadyNow();
    for (const sending::KeyInput input : held_) {
        keying_.keyInput(input, false, now);
    }
    held_.clear();
}

bool KeyboardKey::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::ActivationChange &&
        !window_.isActiveWindow()) {
        releaseHeld();
        return false;
    }
    const bool press = event->type() == QEvent::KeyPress;
    if (!listening_ || (!press && event->type() != QEvent::KeyRelease)) {
        return false;
    }
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_ || !keysIn_(*widget)) {
        return false;
    }
    return keyEvent(*static_cast<QKeyEvent*>(event), press);
}

bool KeyboardKey::keyEvent(QKeyEvent& event, bool pressed) {
    const auto input = keyboardKeyInput(event, mode_());
    if (!input) {
        return false;
    }
    if (!event.isAutoRepeat() &&
        (pressed ? held_.insert(*input).second : held_.erase(*input) > 0)) {
        keying_.keyInput(*input, pressed, sending::steadyNow());
    }
    return true;
}

} // namespace tonewick::forms
