#pragma once

#include "sending/keyer.h"

#include <QObject>

#include <functional>
#include <set>

class QKeyEvent;
class QWidget;

namespace tonewick::keying {
class KeyingService;
}

namespace tonewick::forms {

/// @brief The keyboard's keys as a key or paddles (keyboardKeyInput()) for one window while it
/// listens: wherever the focus is in the window but in the widgets it names, each key goes to
/// the keying service with its time, once however long it is held; a key held when the window
/// loses the focus is released.
class KeyboardKey : public QObject {
public:
    /// @brief @p mode: the keyer's mode now; @p keysIn: whether a key in a widget keys.
    KeyboardKey(QWidget& window, keying::KeyingService& keying,
                std::function<sending::KeyerMode()> mode,
                std::function<bool(const QWidget&)> keysIn);
    ~KeyboardKey() override;

    /// @brief The keys key from now on.
    void start();
    /// @brief They key no more; what is held is forgotten, as the keying service ends too.
    void stop();
    /// @brief Every key held goes up now.
    void releaseHeld();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyEvent(QKeyEvent& event, bool pressed);

    QWidget& window_;
    keying::KeyingService& keying_;
    std::function<sending::KeyerMode()> mode_;
    std::function<bool(const QWidget&)> keysIn_;
    std::set<sending::KeyInput> held_;
    bool listening_ = false;
};

} // namespace tonewick::forms
