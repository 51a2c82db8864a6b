#include "forms/window_keys.h"

#include "forms/command.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

namespace tonewick::forms {

namespace {

// Ctrl+Alt is AltGr on some systems, which types characters of its own.
bool isMnemonicKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers();
    return held.testFlag(Qt::AltModifier) && !held.testFlag(Qt::ControlModifier) &&
           !key.text().isEmpty();
}

class MnemonicFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && isMnemonicKey(*static_cast<QKeyEvent*>(event))) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void closeOnEscape(QWidget& window, StopRunning stopRunning) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(escape, &QShortcut::activated, &window,
                     [&window, stop = std::move(stopRunning)] {
                         runCommand(
                             [&] {
                                 if (!stop || !stop()) {
                                     window.close();
                                 }
                             },
                             &window);
                     });
}

void keepMnemonicsOutOf(QLineEdit& box) {
    box.installEventFilter(new MnemonicFilter(&box));
}

} // namespace tonewick::forms
