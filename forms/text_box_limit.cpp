#include "forms/text_box_limit.h"

#include "forms/error_display.h"

#include <QLineEdit>

#include <memory>

namespace tonewick::forms {

void tellWhenFull(QLineEdit& box) {
    auto told = std::make_shared<bool>(false);
    // Only what the learner typed or pasted: the window's own clear() and setText() fill
    // nothing.
    QObject::connect(&box, &QLineEdit::textEdited, &box, [&box, told] {
        const bool full = box.text().size() >= box.maxLength();
        if (full && !*told) {
            showNotice(QObject::tr("This box holds at most %L1 characters: the rest of what was "
                                   "pasted or typed was left out.")
                           .arg(box.maxLength()),
                       box.window());
        }
        *told = full;
    });
}

} // namespace tonewick::forms
