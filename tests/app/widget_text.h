#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QString>

// The text a user reads on a control, whatever its kind.
inline QString textOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return edit->text();
    }
    if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        return box->title();
    }
    if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        return spin->text();
    }
    return {};
}

// A control at its designed place and height, as wide as designed or wider where the font at
// hand makes its text wider.
inline bool atDesignedPlace(const QWidget* widget, const QRect& designed) {
    return widget->pos() == designed.topLeft() && widget->height() == designed.height() &&
           widget->width() >= designed.width();
}
